/*
 * Drives tweens through simulated frames of 1/60 s and checks the values they write and the
 * callbacks they run. Most tests share one node and a reference to its anchored position, which
 * callbacks also read or change while tweens run. The expected numbers depend on exact frame
 * counts and on the order in which tweens were created.
 */
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class TweenTest : public EngineTest {
 protected:
  // Created after the base constructor and before SetUp, so the world must already accept nodes by
  // then.
  Node& node = World::CreateNode("node");
  Vec2& position = node.transform.anchoredPosition;
};

TEST(EaseTest, CurvesNamedInAFileHaveTheirKnownValues) {
  const std::tuple<std::string, float, float> cases[] = {
      {"linear", 0.3f, 0.3f},       {"inSine", 0.5f, 0.29289f},     {"inOutSine", 0.25f, 0.14645f},
      {"outQuad", 0.5f, 0.75f},     {"inCubic", 0.5f, 0.125f},      {"outQuart", 0.5f, 0.9375f},
      {"inBack", 0.5f, -0.08770f},  {"outBack", 0.5f, 1.08770f},    {"outBounce", 0.5f, 0.765625f},
      {"inOutElastic", 0.5f, 0.5f}, {"inOutElastic", 0.6f, 1.125f}, {"inOutElastic", 1, 1}};
  for (const auto& [name, progress, value] : cases) {
    const Json text = name;
    // Reading the curve by name checks the name lookup along with the formula. Back and elastic
    // curves leave the range 0 to 1, so results must not be clamped.
    EXPECT_NEAR(Evaluate(ReadEase(Field(&text, "track")), progress), value, 1e-4f) << name;
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndTheStartCallback) {
  bool done = false;
  Tweens::AnchorPosX(node, 200, 1).SetDelay(0.5f).OnStart([&] { position.x = 100; }).OnComplete([&] {
    done = true;
  });
  RunFor(0.4);
  EXPECT_EQ(position.x, 0);
  RunFor(0.6);
  // One second in, half of the tween has passed after its delay. It starts from the 100 that
  // OnStart set, and the default ease gives 0.75 at the half: 100 + 0.75 * 100.
  EXPECT_NEAR(position.x, 175, 0.01f);
  RunFrames(29);
  EXPECT_FALSE(done);
  RunFrames();
  EXPECT_TRUE(done);
  EXPECT_EQ(position.x, 200);
}

TEST_F(TweenTest, AChainLosesNoTimeBetweenItsLinks) {
  Callback next;
  // A link lasts 1.5 frames, so 40 links fit into a second only if the unused half frame passes to
  // the next link. Rounding up to two frames would give 30 links and x = 750.
  next = [&] { Tweens::AnchorPosX(node, position.x + 25, 0.025f).SetEase(Ease::Linear).OnComplete(next); };
  next();
  RunFor(1);
  EXPECT_NEAR(position.x, 1000, 0.1f);
}

TEST_F(TweenTest, ManyTweensEndingAndStartingLeaveTheOthersAlone) {
  // Each node slides for a second, while a chain of short steps lifts it and frees a tween every frame.
  std::vector<Node*> nodes(150);
  // Sized once and not grown afterwards, because each lambda keeps a reference to its own element.
  std::vector<Callback> lifts(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Node& each = *(nodes[i] = &World::CreateNode("each"));
    Tweens::AnchorPosX(each, static_cast<float>(i), 1).SetEase(Ease::Linear);
    lifts[i] = [&each, &lift = lifts[i]] {
      Tweens::AnchorPosY(each, each.transform.anchoredPosition.y + 1, 1.0f / 60).OnComplete(lift);
    };
    lifts[i]();
  }
  RunFor(0.5);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_NEAR(nodes[i]->transform.anchoredPosition.x, 0.5f * static_cast<float>(i), 0.01f) << i;
    EXPECT_EQ(nodes[i]->transform.anchoredPosition.y, 30) << i;
  }
}

TEST_F(TweenTest, TweensOfNoDurationCompleteAndCannotHangAFrame) {
  int completed = 0;
  Callback again;
  // The counter goes up when a tween starts, so the newest one is still pending after the frame
  // and the position shows the target of the one before it.
  again = [&] { Tweens::AnchorPosY(node, static_cast<float>(++completed), 0).OnComplete(again); };
  again();
  RunFrames();
  EXPECT_GT(completed, 1);
  EXPECT_EQ(position.y, completed - 1);
}

TEST_F(TweenTest, KillingStopsWithoutCompletingAlsoFromACallback) {
  Node& other = World::CreateNode("other");
  const auto never = [] { FAIL(); };
  Tweens::Scale(node, 2, 0.5f).OnComplete([&] {
    Tweens::KillId("slide");
    Tweens::Kill(other);
  });
  Tweens::AnchorPosX(node, 60, 1).SetEase(Ease::Linear).SetId("slide").OnComplete(never);
  Tweens::Scale(other, 2, 1).OnComplete(never);
  Tweens::AnchorPosY(node, 60, 1).SetEase(Ease::Linear);
  Tweens::Scale(node, 9, 0).SetDelay(2).OnStart(Tweens::KillAll).OnComplete(never);
  RunFor(3);
  // The scale tween was created first and completes in frame 30 before the slide has moved in that
  // frame, so x stays at 29. Later, KillAll from OnStart also stops the tween that called it, and
  // the scale remains 2, not 9.
  EXPECT_NEAR(position.x, 29, 0.01f);
  EXPECT_EQ(position.y, 60);
  EXPECT_EQ(node.transform.localScale, Vec3(2));
}

TEST_F(TweenTest, ACallbackThatThrowsEndsThatCallOnly) {
  position.x = 100;
  Tweens::AnchorPosX(node, 160, 1).SetEase(Ease::Linear).OnStart([] { throw std::runtime_error("start"); });
  bool done = false;
  Tweens::Value(node, 0, 1, 0, [](float) { throw std::runtime_error("set"); }).OnComplete([&] {
    done = true;
  });
  RunFrames(10);
  // The throw in OnStart does not stop the tween: ten frames at 1 per frame lead from 100 to 110.
  EXPECT_NEAR(position.x, 110, 0.01f);
  EXPECT_TRUE(done);
  expectedFaults = 2;
}

TEST_F(TweenTest, LoopsBackAndForthOnRealTime) {
  Time::timeScale = 0;
  Tweens::AnchorPosX(node, 10, 1);
  Tweens::AnchorPosY(node, 10, 1)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever, Tween::Loop::BackAndForth)
      .SetUnscaled();
  RunFor(5.25);
  EXPECT_EQ(position.x, 0);
  // Five passes end at 5 s with y at 10; the sixth runs back and is a quarter done. Scaled time
  // stands still, so x does not move.
  EXPECT_NEAR(position.y, 7.5f, 0.01f);
}

TEST_F(TweenTest, RotatesByTheShortestWay) {
  node.transform.localRotation = Euler({0, 0, 350});
  Tweens::LocalRotate(node, {0, 0, 10}, 1).SetEase(Ease::Linear);
  RunFor(0.5);
  // Halfway from 350 to 10 degrees the short way is 0, which leaves the x axis in place; the long
  // way would turn it to -1.
  EXPECT_NEAR((node.transform.localRotation * Vec3(1, 0, 0)).x, 1, 1e-4f);
}

}  // namespace
}  // namespace jv
