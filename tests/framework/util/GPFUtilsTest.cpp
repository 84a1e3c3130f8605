/*
 * Checks helpers for prices, dates, tweened effects, skeleton animations and layers. Prices and
 * dates are plain conversions from input to result. The effects need simulated time: a test starts
 * one, runs the clock to just before and just after the expected end, and counts the callbacks.
 * Callbacks that must not run are written as test failures.
 */
#include "framework/util/GPFUtils.h"

#include "engine/animation/Skeleton.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using namespace std::chrono;
using GPFUtilsTest = EngineTest;

TEST_F(GPFUtilsTest, APriceKeepsItsWholeNumberAndTheSignBeforeIt) {
  // A sign is kept when it touches the number and is no letter or dot. Spaces, also the narrow and
  // unbreakable ones, and apostrophes may group digits, but a comma without a digit after it ends
  // the number. Without digits the result is a fixed error text.
  const std::pair<const char*, const char*> cases[] = {{"US$4.99", "$4.99"},
                                                       {"4.99", "4.99"},
                                                       {"4,99 €", "4,99"},
                                                       {"¥1,200", "¥1,200"},
                                                       {"Rs. 89", "89"},
                                                       {"Rs.89", "89"},
                                                       {"$.99", ".99"},
                                                       {"€\u00a05", "5"},
                                                       {"1\u202f234,50\u00a0₽", "1\u202f234,50"},
                                                       {"1 200 Ft", "1 200"},
                                                       {"CHF 1’200.00", "1’200.00"},
                                                       {"₹5, or 6", "₹5"},
                                                       {"free", "价格解析错误！"},
                                                       {"", "价格解析错误！"}};
  for (const auto& [text, price] : cases) EXPECT_EQ(GPFUtils::GetPriceNum(text), price) << text;
}

TEST_F(GPFUtilsTest, InstantsCountFromTheYears1And2000) {
  EXPECT_EQ(GPFUtils::DateTimeToSeconds(local_days(2000y / January / 1) + 250ms), 63'082'281'600.25);
  // Halves go to the even second: 86,400.5 becomes 86,400, but 86,401.5 becomes 86,402.
  const std::pair<milliseconds, double> cases[] = {
      {0ms, 86'400}, {500ms, 86'400}, {501ms, 86'401}, {1500ms, 86'402}};
  for (const auto& [past, expected] : cases) {
    WallClock::Set(local_days(2000y / January / 2) + past);
    EXPECT_EQ(GPFUtils::GetSecondsFormZeroYear(), expected);
  }
}

TEST_F(GPFUtilsTest, ADateTextIsReadBackOrRefused) {
  const LocalTime time = local_days(2024y / March / 5) + 7h + 8min + 9s;
  // The fraction is cut off, not rounded, so 9.9 seconds are written as 09.
  EXPECT_EQ(GPFUtils::TimeToString(time + 900ms), "2024-03-05-07-08-09");
  EXPECT_TRUE(GPFUtils::StringToDateTime("2024-3-5-07-8-9-more") == time);
  // Too few fields, a field that is no number, a leap day in a common year, and hour 24.
  for (const char* bad :
       {"", "2024-03-05-07-08", "2024-03-05-07-08-x", "2023-02-29-0-0-0", "2024-1-1-24-0-0"}) {
    EXPECT_THROW(GPFUtils::StringToDateTime(bad), std::invalid_argument) << bad;
  }
}

TEST_F(GPFUtilsTest, ABounceSquashesThenSettlesAndCutsOffTheOneBefore) {
  Node& node = Make(R"({"active": false, "scale": 2})");
  // The next effect on the same node replaces this one, so its callback must never run.
  GPFUtils::QEffect(
      node, 0.5f, [] { ADD_FAILURE(); }, 0);
  RunFrames(2);
  // The width loses about what the height gains, 21 percent of the scale of 2.
  EXPECT_NEAR(node.transform.localScale.x, 2 * 0.79, 0.01);
  EXPECT_NEAR(node.transform.localScale.y, 2 * 1.21, 0.01);

  int ends = 0;
  GPFUtils::QEffect(
      node, 1, 0.5f, [&] { ++ends; }, 0.2f);
  // The delay of 0.2 and the length of 0.5 end at 0.7, between the checks at 0.65 and 0.85.
  RunFor(0.65);
  EXPECT_EQ(ends, 0);
  RunFor(0.2);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(glm::distance(node.transform.localScale, Vec3(1)), 0, 0.005);
}

TEST_F(GPFUtilsTest, AJumpPeaksInTheMiddleOfEachHop) {
  Node& node = Make(R"({"position": [10, 20]})");
  bool landed = false;
  GPFUtils::JumpBy(node, Vec3(100, 40, 9), 30, 2, 2, 0, [&] { landed = true; });
  // After 1.5 of 2 seconds the second of two hops is at its peak: x is 10 + 75, and y is 20 + 30
  // along the way + 30 of height. The z of 9 is ignored.
  RunFor(1.525);
  EXPECT_NEAR(glm::distance(node.transform.localPosition(), Vec3(85, 80, 0)), 0, 0.1);
  RunFor(0.6);
  EXPECT_TRUE(landed);
}

TEST_F(GPFUtilsTest, ASkeletonCallsBackOnceAfterOneLengthOfItsLatestAnimation) {
  WriteAsset("skeletons/Test.json",
             R"({"bones": [], "slots": [], "animations": {"wave": {"duration": 1.5}}})");
  Node& node = Make(R"({"components": {"SkeletonGraphic": {"skeleton": "Test", "color": "#00000000"},
                                       "SkeletonAnimation": {"skeleton": "Test"}}})");
  auto& graphic = node.RequireComponent<SkeletonGraphic>();
  const auto never = [] { ADD_FAILURE(); };
  int ends = 0;
  EXPECT_TRUE(
      GPFUtils::PlaySkeletonAnimation(node.RequireComponent<SkeletonAnimation>(), "wave", false, never));
  RunFor(1);
  // Starts 1 second into the 1.5 of the first animation, whose callback is thereby dropped
  // although it belongs to another component of the node.
  EXPECT_TRUE(GPFUtils::PlaySkeletonGraphic(graphic, "wave", true, [&] { ++ends; }));
  EXPECT_EQ(graphic.color(), kWhite);
  RunFor(1.5);
  EXPECT_EQ(ends, 0);
  RunFor(0.1);
  EXPECT_EQ(ends, 1);

  EXPECT_FALSE(GPFUtils::PlaySkeletonGraphic(graphic, "unknown", false, never));
  RunFor(3);
  EXPECT_EQ(graphic.animationName(), "wave");
  // The loop went on for 3 more seconds, two full lengths, without a second call. The unknown name
  // left it running.
  EXPECT_EQ(ends, 1);
}

TEST_F(GPFUtilsTest, ChangeLayerMovesTheWholeTreeOrNothing) {
  Node& node = Make(R"({"children": [{"children": [{"name": "leaf", "active": false}]}]})");
  GPFUtils::ChangeLayer(node, "UI");
  // An unknown name is logged once and leaves the layer set before.
  GPFUtils::ChangeLayer(node, "Unknown");
  EXPECT_EQ(node.layer, 1);
  EXPECT_EQ(node.FindDescendant("leaf")->layer, 1);
  EXPECT_EQ(Logged("Layer中不存在"), 1);
}

}  // namespace
}  // namespace jv
