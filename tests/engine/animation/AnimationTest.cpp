/*
 * Plays small skeletons, paths and particle bursts on a test stage, lets a set time pass, and
 * checks where things are, which pixels they leave and which events they raise. The expected
 * values follow from the durations and speeds in each test's JSON.
 */
#include <gmock/gmock.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/PathAnimator.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "tests/support/StageTest.h"

namespace jv {
namespace {

using AnimationTest = StageTest;

TEST_F(AnimationTest, ASkeletonSwingsItsChildBonesAndIsTinted) {
  WriteAsset("skeletons/Arm.json", R"({
    "bones": [{"name": "shoulder"}, {"name": "hand", "parent": "shoulder", "position": [60, 0]}],
    "slots": [{"name": "glove", "bone": "hand", "sprite": "test/frame"}],
    "animations": {"wave": {"duration": 1, "bones": {"shoulder": {"rotation": [[0, 0], [1, 180]]}},
                            "slots": {"glove": {"alpha": [[0.9, 1], [1, 0]]}}}}})");
  auto& arm = Put(R"({"components": {"SkeletonGraphic": {"skeleton": "Arm"}}})").RequireComponent<Skeleton>();
  int rounds = 0;
  arm.onComplete.Add(this, [&] { ++rounds; });
  EXPECT_EQ(PixelAt(Shot(), 60, 0), kGreenPixel);
  EXPECT_FALSE(arm.DurationOf("bow"));
  // Hidden, it lets its sprites' page go; shown again, it draws as before.
  const std::weak_ptr<Texture> page = Sprite::Load("test/frame")->texture;
  arm.node().SetActive(false);
  // The weak pointer keeps nothing alive, so it expires only if the hidden skeleton has given up
  // its share of the page.
  Resources::UnloadUnused<Texture>();
  EXPECT_TRUE(page.expired());
  arm.node().SetActive(true);
  EXPECT_EQ(PixelAt(Shot(), 60, 0), kGreenPixel);

  arm.Play("wave", true);
  arm.SetColor({1, 0, 1, 1});
  // Two rounds of one second are over and the third is half done: the shoulder stands at 90
  // degrees, which swings the hand from (60, 0) to (0, 60). The tint has no green, so the green
  // there turns black while the red at (0, 70) stays.
  RunFor(2.5);
  const Bitmap raised = Shot();
  EXPECT_EQ(PixelAt(raised, 0, 70), kRedPixel);
  EXPECT_EQ(PixelAt(raised, 0, 60), kBlackPixel);
  EXPECT_EQ(rounds, 2);

  arm.Play("wave", false);
  // Without looping the wave completes once, which makes three rounds, and holds its last pose,
  // where the glove's alpha is 0.
  RunFor(2.5);
  EXPECT_EQ(Shot().pixels, Bitmap(kSide, kSide, kBlackPixel).pixels);
  EXPECT_EQ(rounds, 3);
}

TEST_F(AnimationTest, APathIsWalkedEvenlyAndWaitsAtAnEventThatPausesIt) {
  // The path is 100 long and takes 2 seconds, so the walker covers 50 a second whatever the
  // spacing of the points. The events are listed against the walking order, yet must fire as their
  // points are reached.
  Node& walker =
      Put(R"({"components": {"PathAnimator": {"points": [[50, 0], [20, 0], [-50, 0]], "duration": 2,
      "loop": true, "autoPlay": true, "facing": "flip", "events": [{"point": 2, "name": "end"}, {"point": 1, "name": "idle"}]}}})");
  auto& path = walker.RequireComponent<PathAnimator>();
  std::vector<std::string> events;
  path.onEvent.Add(this, [&](const std::string& name) {
    events.push_back(name);
    path.Pause();
  });
  // A reference, so each check reads the current position.
  const float& x = walker.transform.anchoredPosition.x;
  RunFor(5);
  EXPECT_FLOAT_EQ(x, 20);
  EXPECT_EQ(walker.transform.localScale.x, -1);
  path.Resume();
  // One second from 20 at 50 a second, leftwards, ends at -30.
  RunFor(1);
  EXPECT_NEAR(x, -30, 0.01f);
  RunFor(5);
  EXPECT_FLOAT_EQ(x, -50);
  path.Resume();
  RunFor(5);
  EXPECT_THAT(events, testing::ElementsAre("idle", "end", "idle"));
}

TEST_F(AnimationTest, ParticlesFlyInTheirSpaceCanBeMovedAndDie) {
  Node& node = Put(R"({"components": {"ParticleSystem": {"sprite": "test/frame", "burst": 3, "autoPlay": true,
      "space": "world", "lifetime": [1, 1], "speed": [60, 60], "direction": [90, 90]}}})");
  auto& system = node.RequireComponent<ParticleSystem>();
  node.transform.anchoredPosition.x = -50;
  RunFrames();
  // In world space the particles already born stay at x -50 when their node moves away. At speed
  // 60 they have risen 30 after half a second.
  node.transform.anchoredPosition.x = 0;
  RunFrames(29);
  ASSERT_EQ(system.particles().size(), 3u);
  system.particles()[0].position = {50, -50, 0};
  const Bitmap shot = Shot();
  EXPECT_EQ(PixelAt(shot, -50, 30), kGreenPixel);
  EXPECT_EQ(PixelAt(shot, 50, -50), kGreenPixel);
  // Together with the half second before, this outlasts the lifetime of 1.
  RunFor(0.6);
  EXPECT_TRUE(system.particles().empty());
  EXPECT_FALSE(system.isEmitting());
}

}  // namespace
}  // namespace jv
