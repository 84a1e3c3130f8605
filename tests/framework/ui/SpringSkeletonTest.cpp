/*
 * Simulates a single spring bone and checks where its tip goes under gravity, stiffness, a moving
 * body and a collider. The scene is laid out so that the expected positions follow from simple
 * geometry, and the tests change the skeleton's fields directly between frames. Several hundred
 * frames let the swinging die down before a resting position is compared.
 */
#include "framework/ui/spring/SpringSkeleton.h"

#include "tests/support/StageTest.h"

namespace jv {
namespace {

// One bone, 50 long, that points to the right from the middle of the screen.
class SpringSkeletonTest : public StageTest {
 protected:
  Vec3 Tip() const { return body.FindDescendant("tip")->transform.position(); }

  // The rotation by -90 degrees turns the tip's local (0, 50) into (50, 0) and the ball's (0, -80)
  // into (-80, 0), far from the bone.
  Node& body = Put(R"({"rotation": -90,
    "components": {"SpringSkeleton": {"Gravity": [0, -1, 0], "StiffnessScale": 0.5,
      "mSpringBones": [{"transform": "bone", "FixTransform": "tip", "Stiffness": 2, "Radius": 5}],
      "mSpringColliders": [{"transform": "ball", "Radius": 10}]}},
    "children": [{"name": "bone", "children": [{"name": "tip", "position": [0, 50]}]},
                 {"name": "ball", "position": [0, -80]}]})");
  Kw::SpringSkeleton& skeleton = body.RequireComponent<Kw::SpringSkeleton>();
};

TEST_F(SpringSkeletonTest, ABoneComesToRestWhereGravityAndStiffnessBalance) {
  RunFrames();
  // Stiffness 2 at a scale of 0.5 pulls by 1 along the bone and gravity by 1 downwards. The tip at
  // (50, 0) goes to (51, -1) and is then brought back to the length of 50.
  EXPECT_NEAR(Tip().y, -50 / std::hypot(51, 1), 1e-3);
  RunFrames(400);
  EXPECT_LT(glm::distance(Tip(), glm::normalize(Vec3(1, -1, 0)) * 50.0f), 0.01f);

  // It turns by its share of those 45 degrees, and with none it is left alone.
  skeleton.mSpringBones[0].DynamicRatio = 2 / 3.0f;
  RunFrames();
  // Two thirds of 45 degrees are 30, and 50 * sin(30) is 25.
  EXPECT_NEAR(Tip().y, -25, 0.01f);
  skeleton.DynamicRatio = 0;
  RunFrames();
  EXPECT_NEAR(Tip().y, -25, 0.01f);
}

TEST_F(SpringSkeletonTest, TheTipTrailsBehindTheBodyAndSwaysInRandomGravity) {
  skeleton.Gravity = Vec3(0);
  RunFrames();
  body.transform.anchoredPosition.y += 20;
  RunFrames();
  // The body has risen by 20 in one go, but the tip has followed by less than 5.
  EXPECT_LT(Tip().y, 5);
  RunFrames(400);
  EXPECT_NEAR(Tip().y, 20, 0.01f);

  skeleton.RandomGravity = {0, 2, 0};
  // Holds the lowest and highest tip so far, starting from the resting height.
  Vec2 span(20);
  for (int frame = 0; frame < 900; ++frame) {
    RunFrames();
    span = {std::min(span.x, Tip().y), std::max(span.y, Tip().y)};
  }
  EXPECT_LT(span.x, 19);
  EXPECT_GT(span.y, 21);
}

TEST_F(SpringSkeletonTest, AColliderHoldsTheTipUpWhileItExists) {
  const Vec3 centre(40, -30, 0);
  body.FindChild("ball")->transform.SetPosition(centre);
  RunFrames(200);
  // The tip rests at the sum of both radii, 10 for the ball and 5 for the bone.
  EXPECT_NEAR(glm::distance(Tip(), centre), 15, 0.1f);
  EXPECT_GT(Tip().y, centre.y);
  body.FindChild("ball")->Destroy();
  RunFrames(200);
  // Without the ball the tip sinks towards its free resting height of about -35, below the ball's
  // centre at -30.
  EXPECT_LT(Tip().y, centre.y);
}

TEST_F(SpringSkeletonTest, ItsDrawingAidsShowOnlyInADebugView) {
  skeleton.Gravity = Vec3(0);
  Node& backdrop = Put(R"({"size": [200, 200], "components": {"Image": {}}})");
  RunFrames();
  EXPECT_EQ(PixelAt(Shot(), -80, 0), kWhitePixel);
  backdrop.AddComponent<DebugView>();
  const Bitmap shot = Shot();
  EXPECT_EQ(PixelAt(shot, -85, 5), kGreenPixel);
  // This point is about 12.7 from the ball's centre and the one before about 7.1, so with a radius
  // of 10 only a round shape passes both checks.
  EXPECT_EQ(PixelAt(shot, -89, 9), kWhitePixel);
  EXPECT_EQ(PixelAt(shot, 52, 2), (Pixel{255, 255, 0, 255}));
  EXPECT_EQ(PixelAt(shot, 25, 0), kBlackPixel);
}

}  // namespace
}  // namespace jv
