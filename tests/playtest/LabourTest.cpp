/*
 * Plays the labour panel, where a spin costs a bowl of rice and pays jade or rice, and checks what
 * is drawn, heard and stored. The saves set the rice or jade that a case needs, and the scripts
 * open the panel by workBtn from the village. Some expected amounts are read from the game's own
 * tables; others are written out and have to follow a change of balance.
 */
#include <fmt/core.h>

#include "game/core/config/Tables.h"
#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

using LabourTest = GameTest;

TEST_F(LabourTest, TheLastRiceLeadsToAnOfferAndBoughtRiceStartsNoSpin) {
  GiveVeteranSave(R"({"FoodCount": 1, "jade": 0})");
  // Holding the button would go on spinning, but the one bowl is gone after the first spin, and
  // the hold must end there without an offer. The offer comes only with a later tap.
  PlayInVillage(fmt::format(R"(
    tap workBtn
    wait 1.5
    down startBtn
    wait 8
    up
    expect pref FoodCount = 0
    expect shown NotEnoughPanel = false

    tap 0.5,0.88
    tap 0.5,0.88
    wait 1
    expect text NotEnoughPanel/title = Out of rice
    expect size NotEnoughPanel/title = 30
    expect sprite NotEnoughPanel/jadeIcon = remind_rice
    expect text NotEnoughPanel/jadeCount = {0} bowls of rice
    expect text NotEnoughPanel/price = $0.99
    down NotEnoughPanel/buy
    expect colour NotEnoughPanel/price = 191,60,48,255
    up
    expect colour NotEnoughPanel/price = 231,209,186,255
    wait 5
    expect shown NotEnoughPanel = false
    expect pref FoodCount = {0}
    expect pref luckyDrawCount = 1
    tap startBtn
    crash)",
                            StoreTemplate::Require("food01").Count));
  // The crash follows the tap at once, so the bowl spent, the spin counted and the jade won were
  // stored before the reels had stopped.
  EXPECT_EQ(Saved("FoodCount"), "24");
  EXPECT_EQ(Saved("luckyDrawCount"), "2");
  EXPECT_NE(Saved("jade"), "0");
}

TEST_F(LabourTest, ThePanelShowsItsRiceItsBonusItsButtonAndEachResult) {
  const CommonConfigTemplate& config = CommonConfigTemplate::Require("1001");
  // The sixth spin is scripted: three bowls of rice.
  GiveVeteranSave(R"({"FoodCount": 7, "happiness": 10, "luckyDrawCount": 5})");
  // Seven bowls less the one spent leave 6, to which the result adds LuckyDrawAddFood: with 3, the
  // text reads 9. The bar cannot be more than full, hence the minimum with 1.
  PlayInVillage(fmt::format(R"(
    tap workBtn
    wait 1.5
    expect text foodCount = 7/{0}
    expect fill foodProgress = {4:.2f}
    expect text foodHint = +{1} rice in
    expect size foodHint = 17
    expect size foodTime = 20
    expect text resultHappiness = Happy hands: 110% jade
    expect shown WorkPanel/happiness = true
    expect shown WorkPanel/Food = false
    expect text WorkPanel/happinessCount = 10
    expect alpha resultCount = 0.00
    expect sprite startBtn = laozuo_button
    expect text startBtn/@10001 = Work
    expect colour startBtn/@10001 = 244,228,228,255
    expect text startBtn/@10003 = Hold to keep working
    expect colour startBtn/@10003 = 244,228,228,255
    down startBtn
    expect sprite startBtn = laozuo_button1
    up
    expect sprite startBtn = laozuo_button
    wait 8
    # The line of the result has faded with the rice that flew to the bar.
    expect alpha resultCount = 0.00
    expect text resultCount = {2}
    expect sprite resultIcon = laozuo_food
    expect text foodCount = {3}/{0}
    expect fill foodProgress = {5:.2f}
    wait 2
    # Held, it works on by itself, and says so.
    expect shown startBtnFull = false
    down startBtn
    wait 0.6
    expect shown startBtnFull = true
    wait 1.2
    expect fill startBtnFull = 0.00
    expect text startBtn/@10001 = Working
    expect colour startBtn/@10001 = 191,60,48,255
    expect text startBtn/@10003 = Tap to rest
    expect colour startBtn/@10003 = 191,60,48,255
    up
    expect sprite startBtn = laozuo_button1
    expect text startBtn/@10001 = Working
    wait 0.5
    tap startBtn
    expect sprite startBtn = laozuo_button
    expect text startBtn/@10001 = Work
    expect shown startBtnFull = false
    expect fill startBtnFull = 1.00
    expect colour startBtn/@10003 = 244,228,228,255)",
                            config.LuckyDrawFoodMax, config.LuckyDrawFoodUnit, config.LuckyDrawAddFood,
                            6 + config.LuckyDrawAddFood, 7.0f / config.LuckyDrawFoodMax,
                            std::min(1.0f, (6.0f + config.LuckyDrawAddFood) / config.LuckyDrawFoodMax)));
}

TEST_F(LabourTest, RiceGrowsBackToItsCapBetweenStarts) {
  GiveVeteranSave(R"({"FoodCount": 0})");
  // Ending normally, this run leaves its save for a start at 20:00 on the same day; there a hidden
  // countdown means that the rice is at its cap.
  PlayInVillage("");
  PlayInVillage(R"(
    tap workBtn
    wait 1.5
    expect shown countDown = false)",
                "--time 2026-03-05T20:00:00");
}

TEST_F(LabourTest, ARiceClockThatRanAheadStartsAgainAndMovingTheClockBackPaysNothing) {
  // A day ahead of the driver's clock.
  GiveVeteranSave(R"({"FoodCount": 0, "LastReward": "826106400"})");
  const std::string reopen = "tap WorkPanel/closeBtn\nwait 1\ntap workBtn\nwait 1.5\n";
  // The 1500 seconds hold two whole countdowns of ten minutes and pay 10 bowls in all. Going back
  // by as much neither takes these away nor pays again, and the countdown restarts near 10:00.
  const Run run = PlayInVillage("tap workBtn\nwait 1.5\ntext foodTime\nclock 1500\n" + reopen +
                                "expect pref FoodCount = 10\nclock -1500\n" + reopen +
                                "expect pref FoodCount = 10\ntext foodTime");
  for (const std::string& countdown : run.answers) {
    EXPECT_TRUE(countdown.starts_with("9:5") || countdown == "10:00") << countdown;
  }
  // One line for the save that ran ahead, one for the step back.
  EXPECT_EQ(run.Logged("food clock"), 2);
  PlayInVillage("tap workBtn\nwait 1.5\nexpect pref FoodCount = 10");
}

TEST_F(LabourTest, ThePanelOpensOnceCoversTheVillageAndGivesItBack) {
  GiveVeteranSave();
  // The second tap on each button comes before any wait and must have no effect; the last tap
  // shows that the village takes input again.
  PlayInVillage(R"(
    tap workBtn
    tap workBtn
    tap TokenBox/jadeBg
    tap buildBtn
    wait 1.5
    expect shown StorePanel = false
    expect shown BuildPanel = false
    tap WorkPanel/closeBtn
    tap WorkPanel/closeBtn
    wait 1
    expect shown WorkPanel = false
    tap homeSet
    expect shown HomePanel = true)");
}

TEST_F(LabourTest, ASpinIsHeardAsItTurnsAsEachFaceLandsAndAsItPays) {
  // Each of the three reels has six faces.
  std::string landings;
  for (int face = 0; face < 3 * 6; ++face) landings += " 2007";
  GiveVeteranSave(R"({"jade": 500})");
  // Each check of sounds covers those since the check before, so 1001 is not listed again. Closing
  // the panel half a second into the second spin cuts off 2008, and neither a landing nor a
  // payment is among the sounds up to then.
  PlayInVillage(fmt::format(R"(
    expect sounds = 1001
    tap workBtn
    wait 1.5
    expect sounds = 2001
    tap startBtn
    wait 1
    expect playing 2008 = true
    wait 4
    expect sounds = 2001 2008{} 2005
    expect playing 2008 = false
    tap startBtn
    wait 0.5
    expect sounds = 2001 2008
    tap WorkPanel/closeBtn
    expect sounds = 2006 2001
    expect playing 2008 = false)",
                            landings));
}

}  // namespace
}  // namespace jv
