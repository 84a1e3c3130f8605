/*
 * Plays small JSON controllers on a node with one child, "arm", and compares the child's transform
 * with values worked out by hand. A helper writes the controller asset first and then builds the
 * node that names it, so a malformed controller throws from that helper. Time advances in frames
 * of 1/60 s.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/AssetError.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  Animator& With(const std::string& name, const std::string& layers) {
    WriteAsset("controllers/" + name + ".json", R"({"layers": )" + layers + "}");
    return Make(R"({"children": [{"name": "arm", "position": [100, 0], "scale": 2}],
                    "components": {"Animator": {"controller": ")" +
                name + "\"}}}")
        .RequireComponent<Animator>();
  }
};

TEST_F(AnimatorTest, LayersAddUpAndAFadeBlendsTwoStates) {
  Animator& animator = With("arm", R"({
    "Body": {"swing": {"loop": true, "nodes": {"arm": {"position": [[0, [0, 0]], [1, [40, 0]]]}}},
             "lift": {"nodes": {"arm": {"position": [[0, [0, 80]]], "rotation": [[0, 90]]}}}},
    "Breath": {"in": {"nodes": {"arm": {"position": [[0, [0, 0]], [1, [0, 1]]], "scale": [[0, 1], [1, 3]]}}}}})");
  const Transform& arm = animator.node().FindChild("arm")->transform;
  RunFrames(75);
  // After 1.25 s the looping swing is a quarter into its second pass, x = 10, while "in" holds its
  // last key, y = 1. Both add to the arm's own (100, 0), and the scale multiplies: 2 * 3 = 6.
  EXPECT_LT(glm::distance(arm.anchoredPosition, Vec2(110, 1)), 0.01f);
  EXPECT_EQ(arm.localScale.x, 6);
  EXPECT_NEAR(animator.CurrentState(0).normalizedTime, 1.25f, 1e-4f);

  animator.CrossFade("lift", 1);
  RunFrames(15);
  // A quarter into the fade, swing has reached x = 20 and weighs 0.75, lift's y = 80 weighs 0.25,
  // and Breath still adds 1: (100 + 15, 20 + 1).
  EXPECT_LT(glm::distance(arm.anchoredPosition, Vec2(115, 21)), 0.01f);
  EXPECT_TRUE(animator.IsInTransition(0) && !animator.IsInTransition(1));
  RunFrames(45);
  EXPECT_EQ(animator.CurrentState(0).fullPathHash, AnimatorController::Hash("Body.lift"));
  EXPECT_EQ(arm.localRotation, Euler({0, 0, 90}));

  // "in" belongs to Breath, so it isn't found without naming that layer; layer 2 is past the two
  // that exist.
  EXPECT_THROW(animator.Play("in"), std::invalid_argument);
  EXPECT_THROW(animator.CrossFade("in", 1, 2), std::out_of_range);
  // Without a controller the arm returns to the position it had before animation.
  animator.SetController(nullptr);
  EXPECT_EQ(arm.anchoredPosition, Vec2(100, 0));
}

TEST_F(AnimatorTest, ABadControllerIsRefused) {
  EXPECT_THROW(With("stateless", R"({"Body": {}})"), AssetError);
  EXPECT_THROW(With("timeless", R"({"Body": {"idle": {"duration": 0}}})"), AssetError);
  EXPECT_THROW(With("legless", R"({"Body": {"idle": {"nodes": {"leg": {}}}}})"), AssetError);
}

}  // namespace
}  // namespace jv
