/*
 * Plays the work panel by taps and simulated time, with the faces of the coming spins given to
 * Open as strings such as "2_3_5", one digit for a reel. A tap on startBtn takes one food, the
 * reels turn for about three seconds, and input goes off as they land, while the win is shown and
 * paid. The tests stop at these points with RunUntilInputOff and RunUntilPaid, then compare the
 * save, the texts and the list of reports. Several of them place a press, a loss of focus or a
 * close between two of these points, so their waits depend on the length of a spin.
 */
#include <gmock/gmock.h>

#include "engine/animation/Skeleton.h"
#include "engine/host/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/SampleSound2D.h"
#include "game/core/GameManager.h"
#include "tests/game/economy/labour/WorkPanelFixture.h"

namespace jv {
namespace {

using testing::ElementsAre;

class WorkPanelTest : public WorkPanelFixture {
 protected:
  static Node& Face(int reel, int face) {
    // Faces are numbered from 1 and children from 0, so face 4 is child 3.
    return *Find(fmt::format("rotaryTable0{}", reel)).children().at(face - 1U);
  }
  static float Light(int reel, int face) {
    return Face(reel, face).GetComponentInChildren<SkeletonGraphic>()->alpha();
  }
  static float ResultAlpha() { return Find("resultShow").RequireComponent<CanvasGroup>().alpha(); }
  // The node named @10001 is the label of the button. It shows the text of @10002 while the panel
  // spins by itself.
  static bool ShowsAutoSpin() { return TextOf("@10001") == GameManager::GetText("@10002"); }
};

TEST_F(WorkPanelTest, ASpinCostsOneFoodAndPaysWithTheBonusWhenItsAnimationStarts) {
  Open(R"("FoodCount": 20)", {"2_3_5"});
  EXPECT_THAT(TextOf("resultHappiness"), testing::HasSubstr("125%"));

  // Only the first of these starts a spin, although the reels have not moved yet.
  for (int i = 0; i < 3; ++i) Tap(Find("startBtn"));
  EXPECT_EQ(Saved("FoodCount"), "19");
  EXPECT_EQ(Saved("luckyDrawCount"), "1");

  RunUntilInputOff();
  // The jade is in the save as soon as input goes off, before the result line is checked and
  // before the animation has ended.
  EXPECT_EQ(Saved("jade"), "46");
  EXPECT_FALSE(SampleSound2D::IsEffectPlaying("2008"));
  RunFor(0.3);
  EXPECT_EQ(TextOf("resultCount"), "46");
  EXPECT_EQ(ResultAlpha(), 1);

  RunUntilPaid();
  RunFor(5);
  EXPECT_EQ(ResultAlpha(), 0);
  EXPECT_EQ(TextOf("foodCount"), "19/100");
  EXPECT_THAT(sReports, ElementsAre("jadeCong 46"));
  EXPECT_FALSE(World::Find("oneTimes"));
}

TEST_F(WorkPanelTest, EveryReelShowsItsFaceWhenASpinOfAboutThreeSecondsEnds) {
  // The first reel runs through its six faces while the third keeps one for six spins. So i = 8
  // gives "3_2_2", and reels 1 and 3 meet in all 36 pairs, with the middle reel on face 2
  // throughout.
  std::vector<std::string> spins(36);
  for (int i = 0; i < 36; ++i) spins[i] = fmt::format("{}_2_{}", i % 6 + 1, i / 6 + 1);
  Open(R"("FoodCount": 50)", spins);

  for (const std::string& faces : spins) {
    Tap(Find("startBtn"));
    // The spin may take from 2.7 to 3.7 seconds. The waits of other tests, such as 2.6 seconds to
    // be just short of the landing, rely on this length.
    EXPECT_NEAR(RunUntilInputOff(), 3.2, 0.5) << faces;
    for (int reel = 1; reel <= 3; ++reel) {
      // The digits stand at indices 0, 2 and 4 of a string like "3_2_2", so reel 3 reads index 4.
      // A face that has landed rests at height 0.
      EXPECT_NEAR(Face(reel, faces[2U * (reel - 1U)] - '0').transform.localPosition().y, 0, 0.01) << faces;
    }
    RunUntilPaid();
  }
}

TEST_F(WorkPanelTest, ATripleOfBowsStaysLitUntilTheNextSpinAndItsLineUntilTheNextWin) {
  Open(R"("FoodCount": 20)", {"4_4_4", "1_1_4"});
  Tap(Find("startBtn"));
  RunUntilPaid();
  // Face 5 of the third reel did not come up, and shows that only the winning faces are lit.
  EXPECT_THAT((std::array{Light(1, 4), Light(2, 4), Light(3, 4), Light(3, 5)}), ElementsAre(1, 1, 1, 0));

  Tap(Find("startBtn"));
  RunFor(5);
  EXPECT_EQ(Light(2, 4), 0);
  // The faces 1_1_4 win nothing, so the line of the bows still stands with its 0, and no second
  // report joins "bow 0".
  EXPECT_EQ(TextOf("resultCount"), "0");
  EXPECT_EQ(ResultAlpha(), 1);
  EXPECT_THAT(sReports, ElementsAre("bow 0"));
}

TEST_F(WorkPanelTest, TheFoodOfATripleComesOnceWhenItLandsOrFocusIsLost) {
  Open(R"("FoodCount": 100)", {"1_1_1", "1_1_1"});
  Tap(Find("startBtn"));
  RunUntilInputOff();
  RunFor(1.5);
  // The spin has taken its food, 100 - 1 = 99, but the 10 that were won are still on their way 1.5
  // seconds after the reels stopped.
  EXPECT_EQ(Saved("FoodCount"), "99");
  RunUntilPaid();
  EXPECT_EQ(Saved("FoodCount"), "109");

  Tap(Find("startBtn"));
  RunUntilInputOff();
  RunFor(1.5);
  Engine::SetFocus(false);
  // Losing focus credits at once what is still on its way: 109 - 1 + 10 = 118. The rest of the
  // animation must not add the 10 again, which the text and LastReward show below.
  EXPECT_EQ(Saved("FoodCount"), "118");
  Engine::SetFocus(true);
  RunUntilPaid();
  EXPECT_EQ(TextOf("foodCount"), "118/100");
  EXPECT_EQ(Saved("LastReward"), "0");
  EXPECT_THAT(sReports, ElementsAre("food 10", "food 10"));
}

TEST_F(WorkPanelTest, BrokenAnimationsStillPayAndLeaveInputOn) {
  WriteAsset("prefabs/Skeletal/kuang/kuangSpine.json", "{");
  WriteAsset("prefabs/Skeletal/food/food.json", "{");
  // Unlike the two files above, this one is valid JSON, but it has no animation to play. Both
  // kinds of fault must leave the payment working.
  WriteAsset("skeletons/jade/threeTimes.json", R"({"bones": [], "slots": [], "animations": {}})");
  Open(R"("FoodCount": 20)", {"3_3_3", "1_1_1"});
  for (int spin = 0; spin < 2; ++spin) {
    Tap(Find("startBtn"));
    RunFor(4);
    EXPECT_TRUE(InputIsOn());
  }
  EXPECT_EQ(Saved("jade"), "500");
  // Two spins cost 2 food and the second wins 10, so 20 - 2 + 10 = 28.
  EXPECT_EQ(Saved("FoodCount"), "28");
}

TEST_F(WorkPanelTest, HoldingSpinsOnWithSoundUntilAPressWhoseSpinStillPays) {
  Open(R"("FoodCount": 20)", {"4_5_6", "2_4_5"});
  StartAutoSpin();
  EXPECT_TRUE(ShowsAutoSpin());
  RunFor(0.2);
  // The new word pops back to its size.
  EXPECT_EQ(Find("@10001").transform.localScale, Vec3(1));
  RunFor(2.1);
  // The first faces, 4_5_6, win nothing, so within these 2.3 seconds the second spin has already
  // started and taken its food.
  EXPECT_EQ(Saved("FoodCount"), "18");
  EXPECT_TRUE(SampleSound2D::IsEffectPlaying("2008"));

  Tap(Find("startBtn"));
  EXPECT_FALSE(ShowsAutoSpin());
  RunFor(10);
  EXPECT_EQ(Saved("FoodCount"), "18");
  // The press stops further spins but not the one under way, whose faces 2_4_5 still bring 8 jade.
  EXPECT_THAT(sReports, ElementsAre("pulse", "jade 8"));
}

TEST_F(WorkPanelTest, AutoSpinEndsQuietlyWithTheLastFoodEvenIfThatWinsMore) {
  Open(R"("FoodCount": 2)", {"4_5_6", "1_1_1"});
  StartAutoSpin();
  RunFor(15);
  // Both foods are spent and the second spin wins 10. Spinning has to end when the food reaches 0,
  // not when the win arrives, or the new food would be spun away as well.
  EXPECT_EQ(Saved("FoodCount"), "10");
  EXPECT_FALSE(ShowsAutoSpin());
  EXPECT_FALSE(World::Find("NotEnoughPanel"));

  Tap(Find("startBtn"));
  EXPECT_EQ(Saved("FoodCount"), "9");
}

TEST_F(WorkPanelTest, AShortPressThatEndsWhileInputIsOffDoesNotSpinOn) {
  Open(R"("FoodCount": 20)", {"2_2_2"});
  Tap(Find("startBtn"));
  // This is just before the reels land, so the button goes down while input is on and is released
  // while it is off. If that release were lost, the button would count as held and spin on.
  RunFor(2.6);
  Down(Find("startBtn"));
  RunUntilInputOff();
  Up();
  RunFor(10);
  EXPECT_EQ(Saved("FoodCount"), "19");
  EXPECT_THAT(sReports, ElementsAre("jade 125"));
}

TEST_F(WorkPanelTest, ClosingJustBeforeTheLandingPaysNothingAndSpendsNoMore) {
  Open(R"("FoodCount": 20)", {"2_4_5"});
  StartAutoSpin();
  // The last face springs back from its overshoot 0.2 seconds before it lands; the slide-out takes longer.
  const auto height = [] { return Face(3, 5).transform.localPosition().y; };
  bool springsBack = false;
  for (int frame = 0; frame < 200 && !springsBack; ++frame) {
    const float before = height();
    RunFrames();
    // The face is rising but still below its resting height of 0, which is the spring back from
    // the overshoot.
    springsBack = before < height() && height() < 0;
  }
  ASSERT_TRUE(springsBack);
  Tap(Find("closeBtn"));
  EXPECT_FALSE(SampleSound2D::IsEffectPlaying("2008"));

  // A landing would turn input off, so input that stays on in each of these frames shows that the
  // closing panel dropped its spin.
  for (int frame = 0; frame < 60; ++frame, RunFrames()) ASSERT_TRUE(InputIsOn());
  EXPECT_FALSE(World::Find("WorkPanel"));
  EXPECT_EQ(GameManager::jade(), 0);
  EXPECT_EQ(Saved("FoodCount"), "19");
}

TEST_F(WorkPanelTest, CloudsDriftRightAtTenToTwentyASecondAndComeBackFromTheLeftAtAnotherHeight) {
  Open("");
  // This is a reference, so cloud.x follows the node as frames run, while the copies below keep
  // the earlier position.
  const Vec2& cloud = Find("Cloud01").transform.anchoredPosition;
  const auto drifts = [&cloud] {
    const float from = cloud.x;
    RunFor(10);
    EXPECT_THAT(cloud.x - from, testing::AllOf(testing::Ge(100), testing::Le(200)));
  };
  drifts();

  float before = cloud.x;
  // Runs until x falls, which happens only when the cloud jumps back to the left. By then before
  // holds the last position on the right. The limit of frames ends the loop if the cloud never
  // returns.
  for (int frames = 0; cloud.x >= before && frames < 130 * 60; ++frames) {
    before = cloud.x;
    RunFrames();
  }
  EXPECT_GE(before, 940);
  EXPECT_NEAR(cloud.x, -950, 1);
  EXPECT_THAT(cloud.y, testing::AllOf(testing::Ge(450), testing::Le(679)));
  drifts();
}

}  // namespace
}  // namespace jv
