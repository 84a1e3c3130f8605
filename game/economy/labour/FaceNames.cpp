/*
 * Looks up a face's names in a constant table whose rows follow the numbers of the faces, from 1.
 */
#include "game/economy/labour/FaceNames.h"

namespace jv {
namespace {

constexpr std::array<FaceNames, kFaceCount> kNames{{
    {"food", "laozuo_food", "获得米饭体力\n"},
    {"jade", "laozuo_jade", "老虎机获得3倍玉壁\n"},
    {"jadeCong", "laozuo_jade", "老虎机获得3倍玉琮\n"},
    {"bow", "laozuo_bow", "获得弓箭攻击\n"},
    {"shield", "laozuo_shield", "获得护盾\n"},
    {"badge", "laozuo_badge", "获得神徽/n"},
}};

}  // namespace

// Face 3 reads entry 2; 0 less 1 wraps to a huge index, which at() rejects.
const FaceNames& NamesOf(LuckyDrawSymbol face) { return kNames.at(static_cast<std::size_t>(face) - 1); }

}  // namespace jv
