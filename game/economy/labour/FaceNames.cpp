#include "game/economy/labour/FaceNames.h"

#include <algorithm>

#include "engine/core/Log.h"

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

void LogWin(const char* line) { Log::Info("<color=green>{}</color>", line); }

}  // namespace

const FaceNames& NamesOf(LuckyDrawSymbol face) { return kNames.at(static_cast<std::size_t>(face) - 1); }

void LogResult(const Faces& faces, const Payout& payout) {
  const auto shows = [&](LuckyDrawSymbol face) { return std::count(faces.begin(), faces.end(), face) > 0; };
  if (IsTriple(faces)) LogWin(NamesOf(faces[0]).tripleLine);
  if (faces[0] != faces[1] && faces[1] != faces[2] && faces[0] != faces[2]) {
    if (shows(LuckyDrawSymbol::jade)) LogWin("老虎机获得玉壁\n");
    if (shows(LuckyDrawSymbol::jadeCong)) LogWin("老虎机获得玉琮\n");
  }

  const auto number = [](LuckyDrawSymbol face) { return static_cast<int>(face); };
  Log::Info("***** || PreinstallResult  {},{},{}", number(faces[0]), number(faces[1]), number(faces[2]));
  Log::Info("<color=red>JadesTime:{},goodsIndex:{} </color>", payout.animation, number(payout.result));
}

}  // namespace jv
