/*
 * Checks that a failed random run can be repeated from the script and the save it leaves behind.
 */
#include <gmock/gmock.h>

#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

using testing::HasSubstr;
using testing::Not;

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, AFailedRunLeavesAPlainScriptThatRepeatsIt) {
  GiveVeteranSave(R"({"jade": 50000})");
  // The last line is there to fail the run.
  const Run first = Try("monkey 150\nfocus off\nexpect shown nothing = true");
  ASSERT_THAT(first.log, HasSubstr("To replay it"));
  const std::string script = data.Read("replay/script");
  // Read now, since GiveSave and the second run both write over prefs.json.
  const std::string ending = data.Read("prefs.json");
  EXPECT_THAT(script, Not(HasSubstr("monkey")));
  EXPECT_NE(Saved("jade"), "50000");

  GiveSave(data.Read("replay/prefs.json"));
  EXPECT_THAT(Try(script).log, HasSubstr("(expect shown nothing = true)"));
  EXPECT_EQ(data.Read("prefs.json"), ending);
}

}  // namespace
}  // namespace jv
