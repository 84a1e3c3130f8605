#include <gmock/gmock.h>

#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, FailsAndNamesTheLineOfWhatIsWrong) {
  for (const std::string line :
       {"expect shown SplashNode = false", "tap nothing", "dance", "wait long", "expect pref jade"}) {
    const Run run = Try("# A comment\n" + line + "\nshown SplashNode\n");
    EXPECT_EQ(run.status, 1) << line;
    EXPECT_THAT(run.log, testing::HasSubstr("line 2 (" + line + ")"));
    EXPECT_THAT(run.answers, testing::IsEmpty());
  }
  EXPECT_THAT(Try("", "--colour red").log, testing::HasSubstr("usage"));
}

TEST_F(DriverTest, TheEndOfTheScriptSavesAndACrashDoesNot) {
  const Run crashed = Play("pref PlayerID\npref missing\ncrash\n");
  EXPECT_THAT(crashed.answers, testing::ElementsAre(testing::MatchesRegex("[0-9]+"), "none"));
  EXPECT_EQ(Saved("PlayerID"), "none");

  // The identifier is drawn at random, so this also shows that a seed gives one run from one save.
  GiveSave("{}");
  Play("");
  EXPECT_EQ(Saved("PlayerID"), crashed.answers.front());
}

}  // namespace
}  // namespace jv
