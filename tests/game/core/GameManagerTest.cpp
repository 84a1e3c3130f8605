/*
 * Drives the player's progress in GameManager and compares it with what the save then holds:
 * resources, levels, the guide, the daily sign-in, the food clock and the purchase that removes
 * adverts. Where a test needs a particular past, it writes a save or an asset first and only then
 * makes the calls that read it. The time of day is set by hand, and a small store platform answers
 * a restore with whatever list the test has chosen.
 */
#include "game/core/GameManager.h"

#include <climits>

#include "engine/core/WallClock.h"
#include "engine/storage/DataFolder.h"
#include "framework/app/KwApplicationStandaloneImp.h"
#include "game/core/GameApplication.h"
#include "game/core/config/Tables.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using namespace std::chrono;
using GameManagerTest = EngineTest;
using Source = GameManager::CoinChangeType;

TEST_F(GameManagerTest, ResourcesStartFromTheTableAndAreSavedBeforeTheyAreAnnounced) {
  const auto& start = CommonConfigTemplate::Require("1001");
  std::vector<std::string> heard;
  // Each listener notes the value it was told together with the value saved at that moment. If the
  // announcement came before the save, the second number would still be the old one. The key is
  // captured by copy because the parameter is gone by the time the event fires.
  const auto listen = [&](Event<int>& event, const std::string& key) {
    event.Add(this,
              [&, key](int value) { heard.push_back(fmt::format("{} {} {}", key, value, Saved(key))); });
  };
  listen(GameManager::onJadeChanged, "jade");
  listen(GameManager::onHappinessChanged, "happiness");
  listen(GameManager::onFoodChanged, "FoodCount");

  GameManager::AddHappiness(7);
  GameManager::ReduceJade(10, Source::Build);
  GameManager::AddFoodCount(-1);
  EXPECT_EQ(heard, (std::vector{fmt::format("happiness {0} {0}", start.initialHappiness + 7),
                                fmt::format("jade {0} {0}", start.initialJade - 10),
                                fmt::format("FoodCount {0} {0}", start.initialFood - 1)}));
}

TEST_F(GameManagerTest, SumsStopAtTheEndsOfTheirRange) {
  // The three resources stand 7 below the largest int, so adding 100 would overflow if the sum did
  // not stop at 2147483647.
  WriteSave(R"({"jade": 2147483640, "happiness": 2147483640, "FoodCount": 2147483640, "Framing": 2147483647,
                "Build02": 5})");
  GameManager::AddJade(100, Source::Labor);
  GameManager::AddHappiness(100);
  GameManager::AddFoodCount(100);
  for (const char* key : {"jade", "happiness", "FoodCount"}) EXPECT_EQ(Saved(key), "2147483647") << key;

  GameManager::SetJade(-10);
  // The plain result would be -10 - 2147483647 = -2147483657, which is 9 below the smallest int,
  // so the sum stops at INT_MIN.
  GameManager::ReduceJade(INT_MAX, Source::Build);
  EXPECT_EQ(GameManager::jade(), INT_MIN);

  GameManager::AddBuildLevel("Build02");
  // The first call takes the level from 5 to 6, and this one finds it at the top and leaves it
  // there.
  GameManager::AddBuildLevel("Build02");
  EXPECT_EQ(Saved("Build02"), "6");
  // The saved level is already the largest int, so the raise must neither overflow nor keep it:
  // what is saved afterwards is 6.
  GameManager::AddTechTypeLevel("Framing");
  EXPECT_EQ(Saved("Framing"), "6");
}

TEST_F(GameManagerTest, ADamagedSaveReadsAsAPlayableOne) {
  WriteSave(R"({"jade": -5, "happiness": "lots", "FoodCount": -1, "Build01": 0, "Build02": 99, "Protocol": -3,
                "guideState": 0, "isMainSceneBuildBtnClick": 1, "isBuildUpgrageClick": 1,
                "__signin__times__": 9999, "__next_signin_time__": "soon", "LastReward": "1e300"})");
  GameManager::Init();
  // A number out of range moves to the nearest end of its range, so -5 becomes 0 here and a
  // building at 99 becomes 6. Text that is no number, such as "lots", gives way to the starting
  // value of the table.
  EXPECT_EQ(GameManager::jade(), 0);
  EXPECT_EQ(GameManager::happiness(), GameManager::config->initialHappiness);
  EXPECT_EQ(GameManager::GetFoodCount(), 0);
  EXPECT_EQ(GameManager::GetBuildLevel("Build01"), 1);
  EXPECT_EQ(GameManager::GetBuildLevel("Build02"), 6);
  EXPECT_EQ(GameManager::GetTechTypeLevel("Protocol"), 0);
  // The saved step 0 is not used. With the flags of the first two steps set, the guide stands at
  // step 3.
  EXPECT_EQ(GameManager::guideState(), 3);
  // More sign-ins than the table has rows are cut down to the number of rows.
  EXPECT_EQ(GameManager::signinTimes(), static_cast<int>(SigninTemplate::Dic().size()));
  EXPECT_TRUE(GameManager::canSignin());
  EXPECT_EQ(GameManager::GetTimeLastReward(), 0);
  // Each of these keys has to appear exactly once in the log, so a damaged value is reported and
  // not repeated. The inner quotes make the first two match the quoted key and not just the word.
  for (const char* key : {"\"jade\"", "\"happiness\"", "Build02", "guideState", "LastReward"}) {
    EXPECT_EQ(Logged(key), 1) << key;
  }
}

TEST_F(GameManagerTest, TheFoodClockKeepsWholeSecondsWithHalvesToEven) {
  // The half lies between 3000000000 and 3000000001 and goes to the even one. The number is also
  // larger than an int can hold.
  GameManager::SaveTimeLastReward(3'000'000'000.5);
  EXPECT_EQ(Saved("LastReward"), "3000000000");
  WriteSave(R"({"LastReward": "7.5"})");
  // The same rounding applies on reading: 7.5 lies between 7 and 8, and 8 is even.
  EXPECT_EQ(GameManager::GetTimeLastReward(), 8);
}

TEST_F(GameManagerTest, ASigninLastsUntilMidnight) {
  const local_days day = local_days(2026y / March / 5);
  WallClock::Set(day + 23h + 59min + 30s);
  GameManager::SetSigninTimes(1);
  EXPECT_EQ(Saved("__signin__times__"), "1");
  // The value counts seconds from the start of year 1 to the midnight that ends the set day:
  // 739680 days of 86400 seconds.
  EXPECT_EQ(Saved("__next_signin_time__"), "63908352000");

  WriteSave(R"({"__signin__times__": 1, "__next_signin_time__": "63908352000"})");
  GameManager::Init();
  EXPECT_EQ(GameManager::signinTimes(), 1);
  EXPECT_EQ(GameManager::signinRemainingTimes(), 30);
  // One millisecond before midnight is still too early, and midnight itself is already late
  // enough.
  WallClock::Set(day + 24h - 1ms);
  EXPECT_FALSE(GameManager::canSignin());
  WallClock::Set(day + 24h);
  EXPECT_TRUE(GameManager::canSignin());
  // A clock set back waits for its own next midnight, and no longer.
  WallClock::Set(local_days(1900y / January / 1));
  EXPECT_EQ(GameManager::signinRemainingTimes(), 86400);
  // Asking for the remaining time has also rewritten the saved one, which is now the midnight
  // after the day that the clock was set back to.
  EXPECT_EQ(Saved("__next_signin_time__"), "59926694400");
  EXPECT_EQ(Logged("due at midnight"), 1);
}

TEST_F(GameManagerTest, GuideStepsCompleteOnlyInTurnAndEachInOneSave) {
  // Ties the saved key of a step to the query that tells whether it is pending and to the call
  // that completes it, so that one loop can check them all.
  struct Step {
    const char* key;
    bool (*pending)();
    void (*complete)();
  };
  using G = GameManager;
  // The rows must stand in the order of the guide, because the loop expects the first to be open
  // at step 1, the second at step 2 and so on.
  const Step steps[] = {
      {"isMainSceneBuildBtnClick", G::isMainSceneBuildBtnClick, G::SetIsMainSceneBuildBtnClick},
      {"isBuildUpgrageClick", G::isBuildUpgrageClick, G::SetIsBuildUpgrageClick},
      {"isBuildCloseClick", G::isBuildCloseClick, G::SetIsBuildCloseClick},
      {"isBuildPromptShow", G::isBuildPromptShow, G::SetIsBuildPromptShow},
      {"isClickWorkPromptShow", G::isClickWorkPromptShow, G::SetIsClickWorkPromptShow},
      {"isClickMainSceneWorkBtn", G::isClickMainSceneWorkBtn, G::SetIsClickMainSceneWorkBtn},
      {"isWorkPromptShow", G::isWorkPromptShow, G::SetIsWorkPromptShow},
      {"isClickWorkBtnShow", G::isClickWorkBtnShow, G::SetIsClickWorkBtnShow}};
  int state = 1;
  for (const Step& step : steps) {
    // Every other step is completed out of turn first, both the finished ones and those still to
    // come, and none of them may move the guide.
    for (const Step& other : steps) {
      if (&other != &step) other.complete();
    }
    ASSERT_EQ(G::guideState(), state);
    EXPECT_TRUE(step.pending());
    // The backup holds the save before the latest one. If the flag and the new step were written
    // in two saves, the backup would hold the first of those and not this text.
    const auto saveBefore = DataFolder::Read("prefs.json");

    step.complete();
    EXPECT_FALSE(step.pending());
    EXPECT_EQ(Saved(step.key), "1");
    EXPECT_EQ(Saved("guideState"), std::to_string(++state));
    EXPECT_EQ(DataFolder::Read("prefs.json.bak"), saveBefore) << "a save came in between";
  }
}

TEST_F(GameManagerTest, CountersAreShortened) {
  // Thousands are cut after one decimal and millions are rounded: 1550 gives 1.5K, but 1550000
  // gives 1.6M. A decimal of zero is dropped, so 1049 reads 1K and 9999999 reads 10M. Numbers
  // below 1000, negative ones included, stay as they are.
  const std::pair<int, const char*> cases[] = {
      {-5000, "-5000"},    {999, "999"},        {1000, "1K"},        {1049, "1K"},        {1100, "1.1K"},
      {1550, "1.5K"},      {1999, "1.9K"},      {999'999, "999.9K"}, {1'000'000, "1M"},   {1'049'999, "1M"},
      {1'050'000, "1.1M"}, {1'550'000, "1.6M"}, {9'999'999, "10M"},  {INT_MAX, "2147.5M"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(GameManager::KM(number), text);
}

class RestoringStore : public KwApplicationStandaloneImp {
 public:
  // Static, because the test only names the type and never holds the store that is made from it.
  static inline OptionalTexts restored;
  void IapRestore(RestoreCompletion completed) override { completed(restored, restored); }
};

TEST_F(GameManagerTest, RestoreSwitchesAdvertsOffOnlyForTheirProduct) {
  GameApplication::StandOn<RestoringStore>();
  int finished = 0;
  // Sets the store's answer, restores, and returns whether the adverts are now off. The store
  // completes at once, so the result can be read straight after the call.
  const auto restore = [&](KwApplication::OptionalTexts products) {
    RestoringStore::restored = std::move(products);
    GameManager::Restore([&] { ++finished; });
    return GameManager::hasRemoveAds();
  };
  EXPECT_FALSE(restore(std::nullopt));
  EXPECT_FALSE(restore(std::vector<std::string>{"tn_yb500"}));
  EXPECT_TRUE(restore(std::vector<std::string>{"tn_yb500", "tn_noads"}));
  // The callback runs after each of the three restores, including the first, which brought no list
  // at all.
  EXPECT_EQ(finished, 3);
}

TEST_F(GameManagerTest, RemoveAdsBuysOnce) {
  std::string calls;
  GameManager::onAdsRemoved = [&] { calls += "removed "; };
  // The second round adds nothing to the text: once the adverts are off, neither the event nor the
  // callback runs again. In the first round the event comes before the answer.
  for (int i = 0; i < 2; ++i) GameManager::RemoveAds([&](bool success) { calls += success ? "yes" : "no"; });
  EXPECT_EQ(calls, "removed yes");
  EXPECT_EQ(Saved("tn_noads"), "1");
  EXPECT_EQ(Saved("[AdsDisable]"), "1");
}

TEST_F(GameManagerTest, AnEmptyCatalogueHasNothingToBuyOrRestore) {
  WriteAsset("ChannelProfile/android_googleplay/productInfo.json", "{}");
  GameApplication::StandOn<RestoringStore>();
  // The store names the advert product as owned, but with an empty catalogue that must not count.
  // The restore still calls back, and the purchase reports failure.
  RestoringStore::restored = {"tn_noads"};
  std::string calls;
  GameManager::Restore([&] { calls += "restored "; });
  GameManager::RemoveAds([&](bool success) { calls += success ? "yes" : "no"; });
  EXPECT_EQ(calls, "restored no");
  EXPECT_FALSE(GameManager::hasRemoveAds());
}

TEST_F(GameManagerTest, TheCatalogueSellsEveryPackOfTheStoreAtItsPrice) {
  const auto& products = GameApplication::Instance().IapProdcutsMap();
  // Without this check an empty table would pass, as the loop below would have nothing to compare.
  ASSERT_GT(StoreTemplate::Dic().size(), 0u);
  for (const StoreTemplate* pack : StoreTemplate::Dic()) {
    ASSERT_EQ(products.count(pack->iapID), 1u) << pack->iapID;
    // Only the end is compared, which leaves room for something in front of the number, such as a
    // currency sign.
    EXPECT_TRUE(products.at(pack->iapID)->price().ends_with(pack->Price)) << pack->iapID;
  }
}

}  // namespace
}  // namespace jv
