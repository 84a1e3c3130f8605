/*
 * Opens the panels a player reaches from the village, such as the store, the daily gifts, the
 * settings and the studies, and checks what they draw, what they store and how they answer to taps
 * that come too early or twice. A test writes a save, plays one or more scripts over it, and may
 * then read the save on disk; a second script is a new start from what the first one left.
 * Expected texts and amounts come partly from the shipped tables and partly stand in the scripts.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/PackagedAssets.h"
#include "engine/storage/Settings.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

using PlayerPanelsTest = GameTest;

TEST_F(PlayerPanelsTest, TheBarOpensItsPopupsAndTheirStripFollowsAPurchase) {
  // With 0 jade at the start, the store's strip and then the bar must read exactly the pack's
  // count after the purchase. A happiness of 1550 reads 1.5K, not 1.6K.
  GiveVeteranSave(R"({"jade": 0, "happiness": 1550, "FoodCount": 7})");
  PlayInVillage(fmt::format(R"(
    expect text TokenBox/happinessCount = 1.5K
    down TokenBox/happinessBg
    expect sprite TokenBox/happinessAdd = home_love_question1
    up
    expect sprite TokenBox/happinessAdd = home_love_question
    wait 1
    expect where workBtn = 540 2201
    expect text HappniessPanel/@6001 = Happiness
    expect text @6002 = Where it comes from
    expect text @6003 = {2}
    expect text @6004 = What it brings
    expect text @6005 = {3}
    expect size @6003 = 23
    expect size @6005 = 23
    # The content is not the background, and the bar is out of reach: a tap on it only closes the popup.
    tap HappniessPanel/contain
    wait 1
    expect shown HappniessPanel = true
    tap TokenBox/jadeBg
    wait 1
    expect shown HappniessPanel = false
    expect shown StorePanel = false

    expect alpha TokenBox/jadeCount = 1.00
    down TokenBox/jadeBg
    expect sprite TokenBox/jadeAdd = home_coin_add1
    up
    expect sprite TokenBox/jadeAdd = home_coin_add
    wait 1
    # The store has a strip of its own in place of the bar.
    expect alpha TokenBox/jadeCount = 0.00
    expect shown StorePanel/happiness = false
    expect shown StorePanel/Food = true
    expect text StorePanel/foodCount = 7
    expect text foodGrid/item01/count = Rice {1}
    # Only the purchase is listened to.
    sounds
    tap jadeGrid/item01
    expect sounds = 2005 2001
    expect text StorePanel/jadeCount = {0}
    tap 0.5,0.98
    wait 1
    expect text TokenBox/jadeCount = {0}
    expect alpha TokenBox/jadeCount = 1.00
    # The bottom menu is back.
    tap workBtn
    expect shown WorkPanel = true)",
                            StoreTemplate::Require("jade01").Count, StoreTemplate::Require("food01").Count,
                            TextOf("@6003"), TextOf("@6005")));
}

TEST_F(PlayerPanelsTest, TheStoreShowsEachPackWithItsPictureAmountAndPrice) {
  const auto catalogue =
      nlohmann::json::parse(PackagedAssets::Read("ChannelProfile/android_googleplay/productInfo.json"));
  std::string script = R"(
    tap TokenBox/jadeBg
    wait 1.5
    expect text panelTitle = Market
    expect text jadeTitle = Jade
    expect text foodTitle = Rice
  )";
  // A cell shows the row of its place in its grid.
  for (const StoreTemplate* pack : StoreTemplate::Dic()) {
    // The first four letters of the key name the grid and the rest the place: jade01 gives
    // jadeGrid/item01.
    const std::string cell = fmt::format("{}Grid/item{}", pack->key.substr(0, 4), pack->key.substr(4));
    script += fmt::format(
        "expect sprite {0}/icon = {1}\nexpect text {0}/count = {2} {3}\n"
        "expect text {0}/price = {4}\n",
        cell, pack->icon, pack->key.starts_with("jade") ? "Jade" : "Rice", GameManager::KM(pack->Count),
        catalogue[pack->iapID]["price"].get<std::string>());
  }
  GiveVeteranSave();
  PlayInVillage(script);
}

TEST_F(PlayerPanelsTest, EachDaysSlotShowsItsGiftsMarksThoseTakenAndLightsTheNext) {
  const auto& rows = SigninTemplate::Lis();
  const int days = static_cast<int>(rows.size());
  // A day into the first week, one into the second, and every gift taken, which leaves the last week shown.
  for (const int taken : {2, 9, days}) {
    SCOPED_TRACE(taken);
    // The panel shows seven days at a time: 2 taken gives 0, and 9 gives 7. With all taken, the
    // division alone would run past the last row, so the minimum steps back to days - 7.
    const int first = std::min(taken / 7 * 7, days - 7);
    // While a gift is due the panel opens by itself; once all are taken it has to be opened from
    // the home menu.
    std::string script = taken < days ? "wait 1.5\nexpect text getTex = Claim\n"
                                      : "tap homeSet\nwait 1\ntap signBtn\nwait 1.5\n"
                                        "expect text completedTex = All gifts claimed\n";
    script += R"(expect text SignPanel/panelTitle = Daily gifts
                 expect shown SignPanel/Food = true
                 expect shown SignPanel/happiness = false
                 expect text SignPanel/foodCount = 7
              )";
    for (int slot = 0; slot < 7; ++slot) {
      const SigninTemplate& row = *rows[first + slot];
      const std::string node = fmt::format("item{:02}", slot + 1);
      const std::string_view icons = row.icon;
      // An icon field may hold two names joined by a bar, the second being that of the rice;
      // without a bar, substr(0, npos) keeps the whole field.
      const std::size_t bar = icons.find('|');
      // Days count from 1 in each week, and their labels run from @5002 to @5008. With 9 taken,
      // first is 7: slots 0 and 1 are marked as taken, slot 2 is red as the next, and the others
      // keep the plain colour.
      script += fmt::format(
          "expect text {0}/@{1} = Day {2}\nexpect sprite {0}/icon = {3}\nexpect text {0}/count = {4}\n"
          "expect shown {0}/getted = {5}\nexpect colour {0}/bg = {6}\n",
          node, 5002 + slot, slot + 1, icons.substr(0, bar),
          GameManager::KM(row.jadeRewardCount >= 1 ? row.jadeRewardCount : row.foodRewardCount),
          first + slot < taken, first + slot == taken ? "255,0,0,255" : "79,176,138,255");
      if (bar != std::string_view::npos) {
        script += fmt::format("expect sprite {0}/icon02 = {1}\nexpect text {0}/count02 = {2}\n", node,
                              icons.substr(bar + 1), GameManager::KM(row.foodRewardCount));
      }
    }
    // The 0 replaces the veteran save's 1 for the day, which lets the panel open at the start.
    GiveVeteranSave(fmt::format(R"({{"2026-03-05": 0, "FoodCount": 7, "__signin__times__": {}}})", taken));
    PlayInVillage(script);
  }
}

TEST_F(PlayerPanelsTest, ChineseTextsAreIndentedWithIdeographicSpaces) {
  GiveVeteranSave();
  // The two answers come back in the order of the commands; the size is 27 here, against 23 for
  // the same text in the default language.
  const Run run =
      PlayInVillage("tap TokenBox/happinessBg\nwait 1\ntext @6005\nsize @6005", "--lang ChineseSimplified");
  EXPECT_THAT(run.answers, testing::ElementsAre(testing::StartsWith("\u3000\u3000心里欢喜"), "27"));

  // The descriptions of a building and of a technology.
  const std::pair<const char*, const char*> descriptions[] = {
      {"tap buildBtn\nwait 2", "information"},
      {"tap technologyBtn\nwait 1.5\ntap Protocol/item01\nwait 1", "TechnologyInfo/info"}};
  for (const auto& [open, node] : descriptions) {
    // The save is given anew in each round, as the run before has left its own.
    GiveVeteranSave(R"({"Protocol": 1})");
    const Run described = PlayInVillage(fmt::format("{}\ntext {}", open, node), "--lang ChineseSimplified");
    ASSERT_EQ(described.answers.size(), 1u);
    EXPECT_THAT(described.answers[0], testing::StartsWith("\u3000\u3000")) << node;
  }
}

TEST_F(PlayerPanelsTest, TheMenuNamesItsButtonsAndCountsTheStepsAndStudiesInReach) {
  struct Purse {
    const char* save;
    const char* jade;
    const char *builds, *studies;
  };
  // With 1000000 jade, six buildings and three branches are in reach. Five buildings at 6 leave
  // one to build, and Framing at 6 leaves two branches to study.
  constexpr Purse kPurses[] = {
      {R"({"jade": 0})", "0", "0", "0"},
      {R"({"jade": 1000000})", "1M", "6", "3"},
      // A full building has no step to take, and a branch studied to its end no study.
      {R"({"jade": 1000000, "Build01": 6, "Build02": 6, "Build03": 6, "Build04": 6, "Build05": 6, "Framing": 6})",
       "1M", "1", "2"},
  };
  for (const Purse& purse : kPurses) {
    SCOPED_TRACE(purse.save);
    GiveVeteranSave(purse.save);
    // Each badge is hidden exactly when its count is 0, though its text is checked even then. The
    // views make this a comparison of characters, not of pointers.
    PlayInVillage(fmt::format(R"(
      expect shown FPS = false
      expect text TokenBox/jadeCount = {0}
      expect shown buildSignBg = {1}
      expect shown techSignBg = {2}
      expect text buildSignTex = {3}
      expect text techSignTex = {4}
      expect text buildBtn/@4005 = Build
      expect text workBtn/@4006 = Labour
      expect text technologyBtn/@4007 = Study
      expect size @4005 = 27
      expect size @4006 = 27
      expect size @4007 = 27
      expect colour workBtn/@4006 = 231,209,186,255
      down workBtn
      expect colour workBtn/@4006 = 191,60,48,255
      up
      expect colour workBtn/@4006 = 231,209,186,255)",
                              purse.jade, std::string_view(purse.builds) != "0",
                              std::string_view(purse.studies) != "0", purse.builds, purse.studies));
  }
}

TEST_F(PlayerPanelsTest, TheHomeMenuOpensOnlyItsFirstChoice) {
  GiveVeteranSave();
  // The taps on storeBtn and settingBtn follow each other without a wait, and only the first may
  // open a panel.
  PlayInVillage(R"(
    tap homeSet
    wait 1
    expect text userName = Village Chief
    expect size userName = 25
    expect text signBtn/@5001 = Daily gifts
    expect text storeBtn/@4002 = Market
    expect text settingBtn/@2001 = Settings
    expect shown HomePanel/canSign = true
    expect shown facebookBtn = false
    expect shown clearDataTestBtn = false
    expect shown jadeTestBtn = false
    expect shown foodTestBtn = false
    # Dark at rest, its label cream; pale while pressed, its label lacquer.
    expect colour storeBtn/@4002 = 231,209,186,255
    down storeBtn
    expect colour storeBtn/@4002 = 191,60,48,255
    up
    tap storeBtn
    tap settingBtn
    wait 2
    expect shown HomePanel = false
    expect shown SettingPanel = false
    tap StorePanel/close
    wait 1
    expect shown StorePanel = false)");
}

TEST_F(PlayerPanelsTest, ATapThatFollowsAClosingBuysNothingAndOpensNothing) {
  // What is open, its close button, and what is still drawn under the finger as it goes.
  struct Closing {
    const char *open, *close, *then;
  };
  constexpr Closing kClosings[] = {
      {"tap buildBtn\nwait 2", "BuildPanel/close", "infoUpgrade"},
      {"tap technologyBtn\nwait 1.5", "TechnologyPanel/close", "Protocol/item01"},
      {"tap technologyBtn\nwait 1.5\ntap Protocol/item01\nwait 1", "TechnologyInfo/close",
       "TechnologyInfo/study"},
      {"tap TokenBox/jadeBg\nwait 1.5", "StorePanel/close", "jadeGrid/item01"},
  };
  for (const Closing& closing : kClosings) {
    SCOPED_TRACE(closing.close);
    // The jade gives the second tap something to spend. If that tap got through, it would show as
    // less jade, a stored Build01 or an open panel.
    GiveVeteranSave(R"({"jade": 5000})");
    PlayInVillage(fmt::format(R"({}
                                 tap {}
                                 tap {}
                                 wait 3
                                 expect pref jade = 5000
                                 expect pref Build01 = none
                                 expect shown TechnologyInfo = false
                                 expect shown StorePanel = false)",
                              closing.open, closing.close, closing.then));
  }
}

TEST_F(PlayerPanelsTest, EachSwitchIsSavedAsItIsToggled) {
  const std::string open = "tap homeSet\nwait 1\ntap settingBtn\nwait 1.5\n";
  GiveVeteranSave();
  // A crash skips the save at the end, so the switch must be stored when it is toggled. The second
  // run finds the sounds off and does the same with the music.
  PlayInVillage(open + "tap voice/switchBg\ncrash");
  PlayInVillage(open + fmt::format(R"(
    expect text SettingPanel/@2001 = Settings
    expect text voice/@2002 = Sounds
    expect text bgMusic/@2003 = Music
    expect text restore/@2006 = Restore purchases
    expect text notice/@2007 = Notices
    expect text versionTex = Version {}
    expect text voice/text = Off
    expect alpha voice/dot = 0.00
    expect text bgMusic/text = On
    expect alpha bgMusic/dot = 1.00
    down bgMusic/switchBg
    expect sprite bgMusic/switchBg = set_sound_base1
    expect colour bgMusic/text = 191,60,48,255
    up
    expect sprite bgMusic/switchBg = set_sound_base
    expect colour bgMusic/text = 231,209,186,255
    expect text bgMusic/text = Off
    wait 0.3
    expect alpha bgMusic/dot = 0.00
    down notice
    expect colour notice/@2007 = 191,60,48,255
    up
    expect colour notice/@2007 = 231,209,186,255
    down restore
    expect colour restore/@2006 = 191,60,48,255
    up
    expect colour restore/@2006 = 231,209,186,255
    crash)",
                                   Settings::Get().version));
  // Stored the other way round from what is shown: Off is a mute of 1.
  EXPECT_EQ(Saved("IsSoundEffectMute"), "1");
  EXPECT_EQ(Saved("IsBackgroundMute"), "1");
}

TEST_F(PlayerPanelsTest, TheCountdownTurnsIntoTheNextGiftAtMidnight) {
  GiveVeteranSave(R"({"2026-03-05": 0})");
  // From 22:58:00 there are 01:02:00 left to midnight. About eight seconds of waits bring the
  // count to 01:01:5x, and 3720 seconds, which are 62 minutes, then carry the clock just past
  // midnight, where the open panel must offer the next gift.
  const Run run = PlayInVillage(R"(
    # The week's gifts, the last of them twofold.
    expect sprite item01/icon = sign_jade
    expect sprite item02/icon = sign_rice
    expect sprite item07/icon = store_jade_medium
    expect sprite item07/icon02 = store_rice_medium
    tap SignPanel/get
    wait 1
    tap homeSet
    wait 1
    expect shown HomePanel/canSign = false
    tap signBtn
    wait 1.5
    expect shown SignPanel/get = false
    expect shown item01/getted = true
    expect shown item02/getted = false
    expect text remainingTimeTex = Next gift in
    text remainingTimeCount
    clock 3720
    wait 1
    tap SignPanel/get
    expect pref __signin__times__ = 2)",
                                "--time 2026-03-05T22:58:00");
  ASSERT_EQ(run.answers.size(), 1u);
  EXPECT_TRUE(run.answers[0].starts_with("01:01:5")) << run.answers[0];
}

TEST_F(PlayerPanelsTest, AGiftTakenUnderAClockAYearAheadIsDueAtTheNextMidnightOfTheRightTime) {
  GiveVeteranSave(R"({"2027-03-05": 0})");
  // This start is a year ahead and takes a gift; the next one is back on the default date.
  PlayInVillage("tap SignPanel/get\nwait 2", "--time 2027-03-05T10:00:00");
  // The count is just under 14 hours, as the default clock starts at 10:00, and 50400 seconds are
  // those 14 hours. The total of 2 is one gift from each start.
  const Run run = PlayInVillage(R"(
    tap homeSet
    wait 1
    tap signBtn
    wait 1.5
    expect shown SignPanel/get = false
    text remainingTimeCount
    clock 50400
    wait 1
    tap SignPanel/get
    expect pref __signin__times__ = 2)");
  ASSERT_EQ(run.answers.size(), 1u);
  EXPECT_TRUE(run.answers[0].starts_with("13:59:5")) << run.answers[0];
  EXPECT_EQ(run.Logged("due at midnight"), 1);
}

TEST_F(PlayerPanelsTest, AGiftWhoseJadeCannotFlyIsPaidAndClaimedOnce) {
  GiveVeteranSave(R"({"2026-03-05": 0, "jade": 0})");
  unopenable = "prefabs/Effect/Fly/jade.json";
  // An impatient player's taps, all in one frame.
  const Run taps = Try("wait 4\njab SignPanel/get\njab SignPanel/get\njab SignPanel/get\nwait 1");
  // One line and 100 jade, not three and 300: the first tap claims the gift, and the jade is paid
  // although its flight cannot be loaded.
  EXPECT_EQ(taps.Logged("SignPanel: prefabs/Effect/Fly/jade.json: the asset cannot be read"), 1) << taps.log;
  EXPECT_EQ(Saved("jade"), "100");
  EXPECT_EQ(Saved("__signin__times__"), "1");
  // Cleared so that the next start can open the file; it must find the gift already claimed.
  unopenable.clear();
  PlayInVillage(R"(
    expect pref jade = 100
    tap homeSet
    wait 1
    tap signBtn
    wait 1.5
    expect shown SignPanel/get = false
    expect shown item01/getted = true)");
}

TEST_F(PlayerPanelsTest, AGiftThatFallsDueUnderTheHomeMenuOpensOnePopup) {
  GiveVeteranSave();
  // The 86400 seconds bring the next day, for which the save has no key, so the gift panel falls
  // due while signBtn also asks for it. A single close must leave none open.
  PlayInVillage(R"(
    tap homeSet
    wait 1
    clock 86400
    tap signBtn
    wait 1.5
    tap SignPanel/close
    wait 1
    expect shown SignPanel = false)");
}

TEST_F(PlayerPanelsTest, AfterTheLastGiftNothingCallsForAttention) {
  // One gift short of the whole table, so the claim in the first run is the last one. The second
  // start is two days later, when a gift would be due if any were left.
  GiveVeteranSave(
      fmt::format(R"({{"2026-03-05": 0, "__signin__times__": {}}})", SigninTemplate::Dic().size() - 1));
  PlayInVillage("tap SignPanel/get");
  PlayInVillage(R"(
    expect shown SignPanel = false
    expect shown canSign = false
    tap homeSet
    wait 1
    expect shown HomePanel/canSign = false
    tap signBtn
    wait 1.5
    expect shown completed = true
    expect shown SignPanel/get = false
    expect shown remainingTime = false
    expect shown item07/getted = true)",
                "--time 2026-03-07T10:00:00");
}

TEST_F(PlayerPanelsTest, GoingToWorkClosesTheAskingPanelAndOpensLabourOnce) {
  GiveVeteranSave(R"({"jade": 0})");
  // Right after the two taps on goto the labour panel is not open yet; it is there later, with the
  // asking panel and BuildPanel gone. A single tap on closeBtn must then suffice, and the jade
  // button must answer again.
  PlayInVillage(R"(
    tap buildBtn
    wait 1.5
    tap BuildPanel/infoUpgrade
    wait 1
    expect text NotEnoughJadePanel/title = Not enough jade
    expect size NotEnoughJadePanel/title = 31
    expect text goto = Go to work
    tap NotEnoughJadePanel/close
    wait 1
    tap BuildPanel/infoUpgrade
    wait 1
    tap goto
    tap goto
    expect shown WorkPanel = false
    wait 2.5
    expect shown NotEnoughJadePanel = false
    expect shown BuildPanel = false
    expect where workBtn = 540 2201
    tap WorkPanel/closeBtn
    wait 1.5
    expect shown WorkPanel = false
    tap TokenBox/jadeBg
    expect shown StorePanel = true)");
}

}  // namespace
}  // namespace jv
