/*
 * Logs a line for a triple, or for each jade kind among three different faces, and then the raw
 * numbers of every spin.
 */
#include "game/economy/labour/SpinLog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/economy/labour/FaceNames.h"

namespace jv {
namespace {

void LogWin(const char* line) { Log::Info("<color=green>{}</color>", line); }

}  // namespace

void LogResult(const Faces& faces, const Payout& payout) {
  const auto shows = [&](LuckyDrawSymbol face) { return std::count(faces.begin(), faces.end(), face) > 0; };
  // In a triple all faces are equal, so the first names them.
  if (payout.match == Match::triple) LogWin(NamesOf(faces[0]).tripleLine);
  if (payout.match == Match::allDifferent) {
    // Both lines can appear, as three different faces may hold both kinds.
    if (shows(LuckyDrawSymbol::jade)) LogWin("老虎机获得玉壁\n");
    if (shows(LuckyDrawSymbol::jadeCong)) LogWin("老虎机获得玉琮\n");
  }

  const auto number = [](LuckyDrawSymbol face) { return static_cast<int>(face); };
  Log::Info("***** || PreinstallResult  {},{},{}", number(faces[0]), number(faces[1]), number(faces[2]));
  Log::Info("<color=red>JadesTime:{},goodsIndex:{} </color>", payout.animation, number(payout.result));
}

}  // namespace jv
