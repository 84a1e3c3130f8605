/*
 * Steps a small state machine by hand and records its handlers as text, then checks the scene
 * modes. Note builds handlers that append a sign and the state's name, and Tick advances by 0.25
 * and returns what was recorded. SetNextState only files a request, which the next tick carries
 * out.
 */
#include "framework/timing/LiteFSM.h"

#include <utility>

#include "framework/timing/SceneBase.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class LiteFSMTest : public EngineTest {
 protected:
  LiteFSMTest() {
    for (const char* name : {"a", "b"}) machine.Add(name, Note("+"), Note("="), Note("-"));
  }

  Kw::LiteFSMState::Handler Note(const char* what) {
    return [this, what](Kw::LiteFSMState& state) { mCalls += what + state.Name; };
  }
  // Ticks, and answers the entries (+), updates (=) and exits (-) since the last tick.
  std::string Tick() {
    machine.Update(0.25f);
    // Empties the record while returning it, so each tick is judged alone.
    return std::exchange(mCalls, {});
  }

  Kw::LiteFSM machine;

 private:
  std::string mCalls;
};

TEST_F(LiteFSMTest, ATransitionTakesATickOfItsOwn) {
  EXPECT_EQ(Tick(), "");
  machine.SetNextState("a");
  EXPECT_EQ(machine.CurState(), nullptr);
  EXPECT_EQ(Tick(), "+a");
  EXPECT_EQ(Tick(), "=a");
  EXPECT_EQ(Tick(), "=a");
  const Kw::LiteFSMState& a = *machine.CurState();
  // Two updates of 0.25 make 0.5; the tick that entered the state does not count.
  EXPECT_EQ(std::tuple(a.LastState, a.TickTime, a.LoopTimes), std::tuple("None", 0.5f, 2));
  machine.SetNextState("b");
  EXPECT_EQ(Tick(), "-a+b");
  machine.SetNextState("a");
  EXPECT_EQ(Tick(), "-b+a");
  // Entering again resets the time and the count, and LastState names the state just left.
  EXPECT_EQ(std::tuple(a.LastState, a.TickTime, a.LoopTimes), std::tuple("b", 0.0f, 0));
}

TEST_F(LiteFSMTest, RequestsAreCancelledLockedOutOrRefused) {
  machine.SetNextState("a");
  machine.StateLocked = true;
  // Ignored because of the lock, while the request for a made before it is still carried out.
  machine.SetNextState("b");
  EXPECT_EQ(Tick(), "+a");
  machine.StateLocked = false;
  machine.SetNextState("b");
  // Asking for the current state cancels the pending change to b, so a simply updates.
  machine.SetNextState("a");
  EXPECT_EQ(Tick(), "=a");
  machine.SetNextState("unknown");
  // An unknown name uses up a tick without an update, and the machine then goes on in a.
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(Tick(), "=a");
  machine.SetNextState("None");
  // The state is gone at once, yet its exit handler runs only with the next tick.
  EXPECT_EQ(machine.CurState(), nullptr);
  EXPECT_EQ(Tick(), "-a");
  EXPECT_THROW(machine.Add("a", nullptr, nullptr, nullptr), std::invalid_argument);
}

TEST_F(LiteFSMTest, AStateMayClearItsMachineAndTheParametersStay) {
  machine.SetFloatParam("speed", 2);
  machine.Add(
      "last",
      [](Kw::LiteFSMState& state) {
        // The state removes itself while its entry handler runs, so it must stay alive until the
        // handler returns; its name is read afterwards.
        state.Performer->Clear();
        EXPECT_EQ(state.Name, "last");
      },
      Note("="), Note("-"));
  machine.SetNextState("last");
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(machine.GetFloatParam("speed", 0), 2);
  // Float and int parameters are kept apart, so the int lookup falls back to its default of 7.
  EXPECT_EQ(machine.GetIntParam("speed", 7), 7);
}

struct Day : SceneModeProxy<SceneBase> {
  static constexpr const char* kClassName = "Day";
};
struct Night : SceneModeProxy<SceneBase> {
  static constexpr const char* kClassName = "Night";
};

TEST_F(LiteFSMTest, ASceneRunsTheProxyOfItsMode) {
  SceneBase& scene = World::CreateNode("scene").AddComponent<SceneBase>();
  const Day& day = scene.AddSceneModeProxy<Day>();
  const Night& night = scene.AddSceneModeProxy<Night>();
  EXPECT_EQ(day.name(), "Day");
  EXPECT_EQ(day.Main.get(), &scene);
  scene.SwitchSceneMode<Day>();
  RunFrames();
  // Switching modes stops the previous proxy, so one of the two runs at a time.
  EXPECT_TRUE(day.IsRunning && !night.IsRunning);
  scene.SwitchSceneMode<Night>();
  RunFrames();
  EXPECT_TRUE(!day.IsRunning && night.IsRunning);
}

}  // namespace
}  // namespace jv
