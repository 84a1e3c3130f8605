/*
 * Checks which animator state callbacks arrive and in what order. The fixture loads a controller
 * and subscribes to four events, each of which appends its word, the state's name and the layer
 * number to one string. Emptying that string before running on means that an expectation holds
 * only what came since the previous one.
 */
#include "framework/timing/StateMachineBehaviour4DotX.h"

#include <fmt/core.h>

#include "framework/util/GPFUtils.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class StateCallbacksTest : public EngineTest {
 protected:
  StateCallbacksTest() {
    WriteAsset("controllers/one.json", R"({"layers": {"L": {"idle": {}, "walk": {}}}})");
    WriteAsset("controllers/two.json", R"({"layers": {"L": {"idle": {}}, "M": {"idle": {}}}})");
    GPFUtils::AddAnimatorController(animator, "one");
    auto& watcher = animator.node().RequireComponent<StateMachineBehaviour4DotX>();
    Listen(watcher.onStateEnter, "enter");
    Listen(watcher.onStateEnterCompleted, "completed");
    Listen(watcher.onStateUpdate, "update");
    Listen(watcher.onStateExit, "exit");
  }

  void Listen(StateMachineBehaviour4DotX::EventSMB4DotX& event, const char* name) {
    event.Add(this, [this, name](Animator&, const AnimatorStateInfo& info, int layer) {
      // The event carries a hash and no name, so the known paths are hashed and compared. Skipping
      // two characters drops the layer prefix: L.walk on layer 0 is heard as walk0.
      for (const char* path : {"L.idle", "L.walk", "M.idle"}) {
        if (info.fullPathHash == AnimatorController::Hash(path))
          heard += fmt::format("{} {}{}, ", name, path + 2, layer);
      }
    });
  }
  std::string Frame() {
    heard.clear();
    RunFrames();
    return heard;
  }

  Animator& animator = Make(R"({"components": {"StateMachineBehaviour4DotX": {}, "Animator": {}}})")
                           .RequireComponent<Animator>();
  std::string heard;
};

TEST_F(StateCallbacksTest, AnInstantSwitchHappensInOneFrame) {
  EXPECT_EQ(Frame(), "enter idle0, completed idle0, ");
  EXPECT_EQ(Frame(), "update idle0, ");
  animator.Play("walk");
  EXPECT_EQ(Frame(), "exit idle0, enter walk0, completed walk0, ");
}

TEST_F(StateCallbacksTest, AFadeEntersAtItsStartAndExitsAtItsEnd) {
  Frame();
  animator.CrossFade("walk", 3 * kFrame);
  EXPECT_EQ(Frame(), "enter walk0, ");
  EXPECT_EQ(Frame(), "update walk0, ");
  // The old state is left only when the fade is over, and it gets no updates during the fade.
  EXPECT_EQ(Frame(), "exit idle0, completed walk0, update walk0, ");
  animator.CrossFade("walk", 2 * kFrame);
  // A fade from a state to itself reports no second enter, yet the exit and completion still come
  // at its end.
  EXPECT_EQ(Frame(), "update walk0, ");
  EXPECT_EQ(Frame(), "exit walk0, completed walk0, update walk0, ");
}

TEST_F(StateCallbacksTest, LayersAreFollowedInOrderWhileTheyExist) {
  GPFUtils::AddAnimatorController(animator, "two");
  EXPECT_EQ(Frame(), "enter idle0, completed idle0, enter idle1, completed idle1, ");
  GPFUtils::AddAnimatorController(animator, "one");
  // Layer 1 vanishes without an exit, and layer 0 goes on in idle without entering it again.
  EXPECT_EQ(Frame(), "update idle0, ");
}

}  // namespace
}  // namespace jv
