/*
 * Plays the technology tree: studying a skill, being short of jade, leaving halfway, and how nodes
 * and popups look and close. The price, texts and happiness expected come from the table's rows,
 * and most tests start with a save whose jade is set against that price. A study takes the jade
 * and raises the branch's level first, while the happiness is credited later, so several checks
 * look at the moment between the two.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

class TechnologyTest : public GameTest {
 protected:
  void GiveJade(int jade) const {
    // Level 1 in Protocol means that its first rite is studied, which makes item02 the next and
    // its detail the one that offers a study.
    GiveVeteranSave(fmt::format(R"({{"jade": {}, "happiness": 0, "Protocol": 1}})", jade));
  }

  // Opens the tree and the detail of the second rite, which is the next, before the script.
  Run PlayInDetail(const std::string& script) const {
    return PlayInVillage("tap technologyBtn\nwait 1.5\ntap Protocol/item02\nwait 1\n" + script);
  }

  const TechnologyTemplate& row = TechnologyTemplate::Require(3002);
};

TEST_F(TechnologyTest, TheExactPriceStudiesOnceAndTheDetailIsThenOnlyToRead) {
  GiveJade(row.jadeCount);
  // The second tap on study comes at once. With the exact price spent nothing is left, so a second
  // study would need jade that is not there; the shortage popup must stay away and the sounds must
  // be those of one study. Happiness still reads 0 after the taps and reaches the panel within the
  // 3 seconds. Each check of sounds names only those since the one before.
  PlayInDetail(fmt::format(R"(
      expect sounds = 1001 2001 2004
      # The first rite is lit as studied, and the second framed as the next.
      expect alpha Protocol/item01/selected = 1.00
      expect alpha Protocol/item01/selectable = 0.00
      expect alpha Protocol/item02/selected = 0.00
      expect alpha Protocol/item02/selectable = 1.00
      expect alpha Protocol/item03/selectable = 0.00
      expect text TechnologyInfo/name = {0}
      expect size TechnologyInfo/name = 44
      expect sprite TechnologyInfo/Icon = {4}
      expect size TechnologyInfo/info = 24
      expect text TechnologyInfo/happiness = Happiness +{1}
      expect text TechnologyInfo/jadeCount = {2}
      expect text TechnologyInfo/study = Study
      tap TechnologyInfo/study
      tap TechnologyInfo/study
      expect pref happiness = 0
      wait 3
      expect sounds = 2002 2006
      expect shown TechnologyInfo = false
      expect shown NotEnoughJadePanel = false
      expect text TechnologyPanel/happinessCount = {1}
      expect alpha Protocol/item02/selected = 1.00
      expect alpha Protocol/item02/selectable = 0.00
      expect alpha Protocol/item03/selectable = 1.00
      tap Protocol/item02
      wait 1
      expect text TechnologyInfo/info = {3}
      expect shown TechnologyInfo/study = false
      expect shown TechnologyInfo/jade = false
      expect text TechnologyInfo/@8005 = Studied
      crash)",
                           row.Name, row.happiness, GameManager::KM(row.jadeCount), row.Info, row.Image));
  // The script ends in a crash, so the level, the price and the happiness must all have been saved
  // by then.
  EXPECT_EQ(Saved("Protocol"), "2");
  EXPECT_EQ(Saved("jade"), "0");
  EXPECT_EQ(Saved("happiness"), std::to_string(row.happiness));
}

TEST_F(TechnologyTest, EachNodeShowsItsPictureAndHowFarItsBranchHasGone) {
  // A branch not begun, one half studied and one studied to its end.
  const std::pair<const char*, int> branches[] = {{"Framing", 0}, {"Industrial", 3}, {"Protocol", 6}};
  std::string script = R"(tap technologyBtn
                          wait 1.5
                          expect text TechnologyPanel/@8002 = Farming
                          expect text TechnologyPanel/@8003 = Crafts
                          expect text TechnologyPanel/@8004 = Rites
                          )";
  nlohmann::json save = {{"jade", 0}};
  for (const auto& [branch, level] : branches) {
    // The level is the number of skills studied in the branch, saved under the branch's name.
    save[branch] = level;
    // Counts the rows of this branch only, in table order: the row at index 0 belongs to the node
    // item01.
    int index = 0;
    for (const TechnologyTemplate* tech : TechnologyTemplate::Dic()) {
      if (tech->Type != branch) continue;
      const std::string node = fmt::format("{}/item{:02}", branch, index + 1);
      // The text's node is numbered from the first and last digits of the key: 3002 gives 13321.
      // At level 3, indexes 0 to 2 are lit as studied, index 3 is framed as the next, and the
      // lines are skill_line1 up to index 3 and skill_line2 beyond. At level 0 only the first node
      // is framed, and its line is lit already.
      script += fmt::format(
          "expect text {0}/@{1} = {2}\nexpect sprite {0}/bg = {3}a\nexpect sprite {0}/selected = {3}\n"
          "expect sprite {0}/line = {4}\nexpect alpha {0}/selected = {5}\nexpect alpha {0}/selectable = "
          "{6}\n",
          node, fmt::format("13{}{}1", tech->key[0], tech->key[3]), tech->Name, tech->Icon,
          index <= level ? "skill_line1" : "skill_line2", index < level ? "1.00" : "0.00",
          index == level ? "1.00" : "0.00");
      ++index;
    }
  }
  GiveVeteranSave(save.dump());
  PlayInVillage(script);
}

TEST_F(TechnologyTest, JavaHearsThePriceAndThenTheStudy) {
  program = "playtest-android";
  GiveJade(row.jadeCount);
  std::vector<std::string> events = PlayInDetail("tap TechnologyInfo/study\nwait 2\ncrash").answers;
  // Leaves the calls that name Science, as the source of the cost or as the event itself, so calls
  // from the start-up do not disturb the exact list.
  std::erase_if(events, [](const std::string& call) { return call.find("Science") == std::string::npos; });
  const std::string track = "java UBridge.AnalyticsCustom(";
  const std::string price = std::to_string(row.jadeCount);
  // The cost must be reported before the study, and once each.
  EXPECT_THAT(events,
              testing::ElementsAre(
                  track + "UEvent_CoinChange, Type#%#cost#%#Source#%#Science#%#Number#%#" + price + ")",
                  track + "UEvent_Science, ID#%#3002#%#Cost#%#" + price + ")"));
}

TEST_F(TechnologyTest, LeavingWhileTheHappinessFliesLosesNothingAndPaysNothingTwice) {
  // A quit, and a kill that the next start makes good.
  for (const char* ending : {"", "crash"}) {
    GiveJade(row.jadeCount);
    // Breaks off 0.4 s after the tap, when the happiness is not yet credited; the check inside the
    // script makes sure that the ending really falls into that gap.
    PlayInDetail(fmt::format("tap TechnologyInfo/study\nwait 0.4\nexpect pref happiness = 0\n{}", ending));
    // Gives a credit still owed the time to arrive. The jade must stay at 0 as well: the study is
    // neither undone nor given back.
    Play("wait 1");
    EXPECT_EQ(Saved("happiness"), std::to_string(row.happiness)) << ending;
    EXPECT_EQ(Saved("jade"), "0") << ending;
  }
}

TEST_F(TechnologyTest, OneJadeShortSpendsNothingAndLeadsToLabour) {
  // One below the price is the nearest amount that must be refused; the first test covers the
  // price itself.
  GiveJade(row.jadeCount - 1);
  PlayInDetail(R"(
      tap TechnologyInfo/study
      wait 1.5
      expect shown TechnologyInfo = false
      tap NotEnoughJadePanel/goto
      wait 2
      expect shown TechnologyPanel = false
      expect shown WorkPanel = true)");
  // Neither the level nor the jade may move, even though the detail closed and the player was led
  // on to another panel.
  EXPECT_EQ(Saved("Protocol"), "1");
  EXPECT_EQ(Saved("jade"), std::to_string(row.jadeCount - 1));
}

TEST_F(TechnologyTest, ThePopupsCloseOnTheirBackgroundButTheTreeOnlyByItsButton) {
  // More jade than the tree asks for here, so that item03 is refused for its place in the branch
  // and not for its price: with level 1, item02 has to come first.
  GiveJade(999999);
  // The point 0.5,0.97 lies outside the popups. The first tap there closes the detail, while a tap
  // on the detail's own icon does not. The second comes when only the tree is open, which must
  // remain so that its close button can be tapped. The label of the prompt's button changes colour
  // only while it is held. The last check has no wait before it, so the tree must show at once
  // when opened again.
  PlayInDetail(R"(
      tap TechnologyInfo/Icon
      wait 1
      expect shown TechnologyInfo = true
      tap 0.5,0.97
      wait 1
      expect shown TechnologyInfo = false
      tap Protocol/item03
      wait 1
      expect shown TechnologyInfo = false
      expect text TechPromptPanel/@8101 = Not yet in reach
      expect text TechPromptPanel/@8102 = Every branch grows from below. First study the skills beneath this one.
      expect text TechPromptPanel/@8103 = I see
      expect size TechPromptPanel/@8102 = 36
      down TechPromptPanel/close
      expect colour TechPromptPanel/@8103 = 191,60,48,255
      up
      expect colour TechPromptPanel/@8103 = 231,209,186,255
      wait 1
      expect shown TechPromptPanel = false
      tap 0.5,0.97
      wait 1
      tap TechnologyPanel/close
      wait 1.5
      expect shown TechnologyPanel = false
      tap technologyBtn
      expect shown TechnologyPanel = true)");
  // Opening details and being turned away must not study anything.
  EXPECT_EQ(Saved("Protocol"), "1");
}

}  // namespace
}  // namespace jv
