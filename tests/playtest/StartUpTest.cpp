/*
 * Checks the exact order of the calls to Java at a first and a second start, and what a start
 * leaves in the save. The second run plays on the first one's save, so their order matters.
 */
#include <gmock/gmock.h>

#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using StartUpTest = GameTest;

TEST_F(StartUpTest, JavaHearsTheStartInOrderAndASecondRunFindsTheFirstsState) {
  program = "playtest-android";
  const std::string channel = "java UBridge.GetChannel()";
  const std::string products =
      "java UBridge.SyncNetIapProducts(tn_noads#%#tn_yb500#%#tn_yb3000#%#tn_yb12000#%#tn_sw25#%#tn_sw100#%#"
      "tn_sw300#%#)";
  const std::string login = "java UBridge.Login()";
  const std::string loginEvent = "java UBridge.AnalyticsCustom(UEvent_Login, null)";

  GiveSave(R"({"Build01": 3})");
  // The restored product and its receipt are parted by #%#. The crash makes the second run rely on
  // what was already saved.
  const Run first = Play("answer callback_restoreTransaction tn_noads#%#a receipt\npref tn_noads\ncrash");
  const std::string id = Saved("PlayerID");
  // The digits 03 05 10 00 00 read as one number give 305100000; the ID must lie within ten
  // million of it.
  EXPECT_NEAR(std::stod(id), 305'100'000, 10'000'000) << "the driver's clock reads 03-05 10:00:00";
  const std::string enter = "java AppActivity.TarnDataEnterGame(" + id + ", 2)";
  EXPECT_THAT(first.answers,
              ElementsAre(channel, products, login, "java AppActivity.TarnDataCreateRole(" + id + ", 2)",
                          enter, loginEvent, "1"));

  // With another seed, an ID drawn anew would most likely differ. The same one must come back,
  // without a second TarnDataCreateRole.
  const Run second = Play("pref tn_noads", "--seed 2");
  EXPECT_THAT(second.answers, ElementsAre(channel, products, login, enter, loginEvent, "1",
                                          "java UBridge.AnalyticsCustom(Event_GameRunTime, time#%#0)"));
  EXPECT_THAT(first.log + second.log, Not(HasSubstr("WARNING in native method")));
}

TEST_F(StartUpTest, TheShippedSplashPlaysAndAGameEndedDuringItIsStillNew) {
  Play("wait 1\nexpect shown SplashNode = true");
  // Still "none" after the splash was cut short, so the next start begins as a new game.
  EXPECT_EQ(Saved("FirstScene"), "none");
}

}  // namespace
}  // namespace jv
