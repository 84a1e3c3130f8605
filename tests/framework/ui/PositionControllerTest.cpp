/*
 * Runs a reel of four sprites, 100 apart on a strip 400 high, that move down and reappear at the
 * top. The tests start and stop it by key, flag or coroutine and compare the sprites' heights
 * after a number of frames. The sprite at index 1 is the one that should stop on the line at 10.
 * Since heights repeat every 400 units, whole turns vanish from the expected values.
 */
#include "framework/ui/PositionController.h"

#include "engine/animation/Tweens.h"
#include "engine/input/Keyboard.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class PositionControllerTest : public EngineTest {
 protected:
  // Returns a reference, so tests can also move a sprite by assigning to it.
  float& Y(int index) { return reel.sprites[index]->transform.anchoredPosition.y; }
  void ExpectHeights(Vec4 expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Y(i), expected[i], 0.01f) << "sprite " << i;
  }

  PositionController& reel = Make(R"({
    "components": {"PositionController": {"sprites": ["a", "b", "c", "d"], "maxHigh": 200, "minHigh": -200,
                   "midHigh": 10, "space": 100, "stepIndex": 1, "maxSpeed": 25, "slowSpeed": 600, "addCircle": 1}},
    "children": [{"name": "a", "position": [0, 150]}, {"name": "b", "position": [0, 50]},
                 {"name": "c", "position": [0, -50]}, {"name": "d", "position": [0, -150]}]})")
                                 .RequireComponent<PositionController>();
};

TEST_F(PositionControllerTest, TheStripWrapsBelowTheBottom) {
  RunFrames(5);
  Keyboard::Press('a');
  RunFrames(2);
  // Two frames at 25 each. The last sprite stands exactly on the lower limit and has not wrapped
  // yet.
  ExpectHeights({100, 0, -100, -200});
  RunFrames();
  // One more frame takes it to -225, and adding 400 gives 175.
  ExpectHeights({75, -25, -125, 175});
  // Together with the three frames before, 32 frames of 25 make 800 units, two full turns, so the
  // strip is back where it began.
  RunFrames(13 + 16);
  ExpectHeights({150, 50, -50, -150});
}

TEST_F(PositionControllerTest, SlowingDownSettlesTheChosenSpriteOnTheLine) {
  reel.needSlow = true;
  reel.SetBeginMove(true);
  RunFrames(3);
  reel.SetPauseMove(true);
  RunFor(0.15);
  // Below full speed a request is dropped.
  Keyboard::Press(' ');
  RunFor(0.2);
  EXPECT_EQ(Logged("speed----"), 0);
  RunFor(3);
  EXPECT_EQ(Logged("speed----13"), 1);
  EXPECT_NEAR(Y(1), 10, 1);
  EXPECT_FALSE(reel.BeginMove() || reel.PauseMove());
}

TEST_F(PositionControllerTest, SettlingEndsFromAnOffsetOfHalfAStep) {
  reel.midHigh = 50 + 3.75f;
  reel.StartTask(reel.ResetPosition());
  RunFrames(10);
  EXPECT_EQ(Logged("BB----"), 2);
  // The whole strip moves by the 3.75 that the chosen sprite was off the line, which keeps the
  // spacing.
  ExpectHeights(Vec4(150, 50, -50, -150) + 3.75f);
}

TEST_F(PositionControllerTest, TheGlideOvershootsAndLandsAfterItsExtraTurn) {
  reel.SetPauseMove(true);
  // 840 units at 600 a second; the request made on the way is ignored.
  RunFrames(30);
  reel.SetPauseMove(true);
  RunFrames(54);
  // The way is 40 down to the line plus two turns of 400, one of them the extra one. When the
  // glide ends the sprite is 20 below the line, and it then comes back up to 10.
  EXPECT_NEAR(Y(1), -10, 0.5f);
  RunFor(0.3);
  ExpectHeights({110, 10, -90, -190});
}

TEST_F(PositionControllerTest, AStartEndsEveryTweenAndAnyStopThatIsUnderWay) {
  for (const bool needSlow : {false, true}) {
    bool completed = false;
    Tweens::Scale(reel.node(), 2, 0.1f).OnComplete([&] { completed = true; });
    reel.needSlow = needSlow;
    reel.SetPauseMove(true);
    RunFrames(2);
    reel.SetBeginMove(true);
    RunFor(1);
    const float before = Y(0);
    RunFrames();
    // The remainder removes a wrap between the two readings: from -200 to 175 the difference is
    // -375, which becomes 25.
    EXPECT_NEAR(std::remainder(before - Y(0), 400), 25, 0.01f);
    EXPECT_FALSE(completed);
  }
}

TEST_F(PositionControllerTest, ASpriteTravelsADistanceRoundTheStrip) {
  reel.MoveToTraget(*reel.sprites[0], 100);
  reel.MoveToTraget(*reel.sprites[1], 300);
  reel.MoveToTraget(*reel.sprites[2], 600);
  RunFor(1.1);
  // Each sprite ends at its start minus its distance, plus 400 for each wrap: 150 - 100 = 50, 50 -
  // 300 + 400 = 150 and -50 - 600 + 800 = 150. The fourth was not asked to move.
  ExpectHeights({50, 150, 150, -150});
  EXPECT_EQ(Logged("======= b 50 250 150 300"), 1);
}

TEST_F(PositionControllerTest, ReturningToZeroTakesTheFirstOfTheNearest) {
  reel.StartTask(reel.ReturnZero());
  RunFrames(50);
  // Sprites b at 50 and c at -50 are equally near to zero. The first wins, so the strip goes down,
  // by half a unit a frame.
  ExpectHeights({125, 25, -75, -175});
  RunFrames(100);
  EXPECT_NEAR(Y(1), 0, 0.5f);
}

TEST_F(PositionControllerTest, TheSlowValueFallsOnceTheChosenSpriteHasWrapped) {
  EXPECT_FLOAT_EQ(reel.CalcSlowDiration(), 25);
  // Brings three sprites below the bottom, of which the chosen one is the last to wrap.
  for (int i = 0; i < 4; ++i) Y(i) -= 280;
  RunFrames(2);
  // The value shrinks with the distance left to the line, where 440 is the whole way of 40 plus
  // one turn. A turn lifts -230 to 170, which is 160 above the line, so about 9.09 is left.
  EXPECT_FLOAT_EQ(reel.CalcSlowDiration(), 25 * (-230 + 400 - 10) / 440.0f);
  RunFrames();
  Y(1) = 120;
  EXPECT_FLOAT_EQ(reel.CalcSlowDiration(), 25 * (120 - 10) / 440.0f);
}

}  // namespace
}  // namespace jv
