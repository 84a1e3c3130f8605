/*
 * Checks when the sign-in panel and the mark on homeSet appear, across restarts, a change of day
 * and a save with all gifts claimed.
 */
#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

using DailyPopupTest = GameTest;

const std::string kVisitHome = "\ntap homeSet\nwait 1.5\ntap 0.02,0.5\nwait 1.5\n";

TEST_F(DailyPopupTest, ItOpensByItselfOnceADay) {
  GiveVeteranSave(R"({"2026-03-05": 0})");
  PlayInVillage(R"(
    tap SignPanel/close
    wait 1
    expect shown SignPanel = false
    expect shown homeSet/canSign = true)");
  // The same day brings no second popup. Then the clock moves on by 86400 seconds, one day, and a
  // visit home makes the panel open without a restart.
  PlayInVillage("expect shown SignPanel = false\nclock 86400" + kVisitHome + R"(
    tap SignPanel/get
    wait 3
    expect shown homeSet/canSign = false
    expect pref 2026-03-06 = 1)");
}

TEST_F(DailyPopupTest, NeitherItNorItsMarkShowsOnceEveryGiftIsClaimed) {
  GiveVeteranSave(R"({"2026-03-05": 0, "__signin__times__": 999})");
  const std::string nothing = "expect shown SignPanel = false\nexpect shown homeSet/canSign = false";
  PlayInVillage(nothing + kVisitHome + nothing);
}

}  // namespace
}  // namespace jv
