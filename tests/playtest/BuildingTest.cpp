/*
 * Plays the real game by scripts of taps, waits and expectations, and checks what building costs,
 * shows and pays. Each test writes a veteran's save, plays a script in the village and then reads
 * the save or the answers of the run. Expected prices, names and happiness come from
 * BuildTemplate, so the tests follow the table when it changes. Happiness is paid some time after
 * a step is bought, so several scripts interrupt the game between the purchase and the payment.
 */
#include <fmt/core.h>

#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

using BuildingTest = GameTest;

TEST_F(BuildingTest, TheWholeVillageIsBuiltForTheSumOfItsPrices) {
  int price = 0;
  int happiness = 0;
  std::string script = "tap buildBtn\nwait 2\n";
  for (const BuildTemplate* step : BuildTemplate::Dic()) {
    price += step->jadeCount;
    happiness += step->happiness;
    // From this step on the cards lie further along the row, so it is dragged to the left before
    // they can be tapped.
    if (step->key == "4001") script += "drag Content/Build03 -700 0\nwait 1\n";
    // The second tap on the button must buy nothing.
    script += fmt::format(R"(tap Content/{}
                             wait 0.4
                             expect text infoName = {}
                             tap infoUpgrade
                             tap infoUpgrade
                             wait 4.2
                             )",
                          step->Type, step->Name);
  }
  // The save holds exactly the sum of all prices. A step charged twice would leave too little for
  // the last ones, and one that was free would leave jade over, so the 0 below proves each price
  // was paid once. The doubled braces are how fmt writes a single one.
  GiveVeteranSave(fmt::format(R"({{"jade": {}, "happiness": 0}})", price));
  PlayInVillage(script + "expect shown fullLevel = true");
  EXPECT_EQ(Saved("jade"), "0");
  EXPECT_EQ(Saved("happiness"), std::to_string(happiness));

  // A second start without a new save shows that the finished buildings come back from the disk.
  PlayInVillage(R"(expect shown Build01/stage5 = true
                   expect shown Build06/stage5 = true
                   expect shown buildSignBg = false)");
}

TEST_F(BuildingTest, TheCardAndTheRowShowTheNextStepAtEveryLevel) {
  constexpr int kJade = 1000;
  for (const int level : {1, 3, 5, 6}) {
    SCOPED_TRACE(level);
    // Level 3 shows the step with key 2003. Level 6 means that everything is built and has no step
    // of its own, so the card stays with the last one, 2005.
    const BuildTemplate& step = BuildTemplate::Require(2000 + std::min(level, 5));
    // The numbered arguments let a value serve the card and the row alike. Below level 6 the
    // button and the price are shown, and at level 6 the Max label takes their place. The mark
    // canUpgrade also needs a price of at most kJade, so a step that is too dear still shows its
    // button but no mark.
    std::string script = fmt::format(
        R"(tap buildBtn
                                        wait 2
                                        tap Content/Build02
                                        wait 0.5
                                        expect text infoName = {0}
                                        expect sprite infoIcon = {1}
                                        expect sprite buildBg = UI/{10}
                                        expect text infoHappiness = Happiness+{2}
                                        expect text information = {3}
                                        expect size information = 23
                                        expect text infoJadeTex = {4}
                                        expect text infoUpgradeTex = {5}
                                        expect size infoUpgradeTex = 42
                                        expect shown infoUpgrade = {6}
                                        expect shown infoJade = {6}
                                        expect shown fullLevel = {7}
                                        expect text fullLevelTex = Max
                                        expect size fullLevelTex = 66
                                        expect text Content/Build02/level = {0}({8})
                                        expect size Content/Build02/level = 22
                                        expect sprite Content/Build02/icon = {1}
                                        expect shown Content/Build02/canUpgrade = {9}
                                        expect shown Content/Build02/seleted = true
                                        expect shown Content/Build01/seleted = false
                                        )",
        step.Name, step.Icon, GameManager::KM(step.happiness), AsShown(step.Info),
        GameManager::KM(step.jadeCount), level == 1 ? "Build" : "Upgrade", level<6, level> 5,
        level < 6 ? fmt::format("Lv.{}", level) : "Max", level < 6 && step.jadeCount <= kJade, step.BgImage);
    // As many lit stars as the level, five at most.
    for (int star = 1; star <= 5; ++star) {
      // The number is padded to two digits, as in star03. At level 3 the first three stars are
      // lit, and at level 6 the comparison holds for all five.
      script +=
          fmt::format("expect sprite star{:02} = {}\n", star, star <= level ? "build_star" : "build_star1");
    }
    // The jade is the same at each level, so only the price of the step decides whether the row
    // marks it as affordable.
    GiveVeteranSave(fmt::format(R"({{"jade": {}, "Build02": {}}})", kJade, level));
    PlayInVillage(script);
  }
}

TEST_F(BuildingTest, TheHappinessOfAStepIsPaidOnceHoweverItIsInterrupted) {
  const char* const interruptions[] = {
      "",                                       // a quit while the panel slides out
      "wait 1.5",                               // a quit in the dust
      "wait 3",                                 // a quit while the hearts fly
      "wait 1.5\nfocus off\ncrash",             // killed in the background
      "wait 1.5\nfocus off\nfocus on\nwait 6",  // back from the background
      "crash",                                  // killed as the panel slides out
      "wait 3\ncrash",                          // killed while the hearts fly
  };
  for (const char* interruption : interruptions) {
    SCOPED_TRACE(interruption);
    // Happiness starts at 0, so the final value is the payment itself: 0 would mean that it was
    // lost, and twice the step's happiness that it was paid again after the restart.
    GiveVeteranSave(R"({"jade": 1000000, "happiness": 0})");
    // The interruption follows directly on the purchase. A script that just ends quits the game in
    // the ordinary way, while crash kills it without that chance to save.
    PlayInVillage(std::string("tap buildBtn\nwait 2\ntap infoUpgrade\n") + interruption);
    // The next start pays what is owed, and only that.
    Play("wait 1");
    // The step and its price must have been saved at the purchase, whatever happened afterwards,
    // so Build01 has gone from level 1 to 2 in each case.
    EXPECT_EQ(Saved("Build01"), "2");
    EXPECT_EQ(Saved("happiness"), std::to_string(BuildTemplate::Require(1001).happiness));
  }
}

TEST_F(BuildingTest, AStepBoughtWhileTheVillageStillGrowsInIsPaidOnce) {
  // The buildings grow in as the village arrives. A step bought just before Build01 has grown, at one of
  // these moments, once had its happiness owed twice: the first grow flew it, and the step's own owed it
  // again.
  for (int hundredths = 50; hundredths <= 80; hundredths += 2) {
    // The value runs from 50 to 80 in steps of 2, so sixteen runs place the purchase 0.50 to 0.80
    // seconds after the tap on buildBtn. A single moment could miss the short time in which the
    // two animations meet.
    SCOPED_TRACE(hundredths);
    GiveVeteranSave(R"({"jade": 1000000, "happiness": 580, "Build01": 5, "Build02": 5, "Build03": 6,
                        "Framing": 1})");
    // The watch fails the run at once if happiness passes what the levels earn.
    Play(fmt::format(R"(watch
                        wait 2.38
                        tap buildBtn
                        wait {}
                        tap infoUpgrade
                        wait 6
                        focus off)",
                     hundredths / 100.0));
  }
}

TEST_F(BuildingTest, DoubleTapsOpenAndCloseOnePanelEvenBeforeItHasArrived) {
  GiveVeteranSave(R"({"Build03": 2})");
  // Each button is tapped twice with no wait between. If the second tap opened another panel,
  // BuildPanel would still be shown after one close, and if a close were counted twice, the menu
  // might not return to 1779. The last part closes the panel while it is still sliding in, then
  // opens it again to show that nothing stays blocked.
  PlayInVillage(R"(expect where workBtn = 540 1779
                   tap Build03
                   tap Build03
                   wait 2
                   # The bottom menu has gone down out of sight, and comes back when the panel closes.
                   expect where workBtn = 540 2201
                   # A player past the guide is shown no finger.
                   expect alpha fingerUpgrade = 0.00
                   expect alpha fingerClose = 0.00
                   tap BuildPanel/close
                   tap BuildPanel/close
                   wait 1
                   expect shown BuildPanel = false
                   expect where workBtn = 540 1779
                   tap buildBtn
                   tap buildBtn
                   tap BuildPanel/close
                   wait 2
                   expect shown BuildPanel = false
                   tap buildBtn
                   expect shown BuildPanel = true)");
}

TEST_F(BuildingTest, APlayerWhoLeavesToEarnJadeComesBackToTheSameCard) {
  GiveVeteranSave(R"({"jade": 0})");
  // Without jade the upgrade button leads to NotEnoughJadePanel, whose goto closes the build panel
  // and opens the work panel. The press is split into down and up so that the colour of the text
  // can be checked while the button is held.
  const Run run = PlayInVillage(R"(tap buildBtn
                                   wait 2
                                   tap Content/Build03
                                   wait 0.4
                                   down infoUpgrade
                                   expect colour infoUpgradeTex = 191,60,48,255
                                   up
                                   expect colour infoUpgradeTex = 231,209,186,255
                                   wait 1
                                   tap NotEnoughJadePanel/goto
                                   wait 2
                                   expect shown BuildPanel = false
                                   tap WorkPanel/closeBtn
                                   wait 1
                                   tap buildBtn
                                   wait 2
                                   text infoName)");
  // The only answer comes from the last command. It names the first step of Build03, so the panel
  // opened on the card that was chosen before and not on its first one.
  EXPECT_EQ(run.answers, std::vector{BuildTemplate::Require(3001).Name});
}

}  // namespace
}  // namespace jv
