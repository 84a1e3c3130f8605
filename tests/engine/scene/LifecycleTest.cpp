/*
 * Pins down when components are told of what happens to them. A Recorder adds its node's name and
 * the hook to one shared list, sCalls, and the tests drive frames by hand and compare that list
 * with the order they expect. Started and TakeCalls empty it, so that a comparison sees what came
 * after them.
 */
#include <gmock/gmock.h>

#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/FreeLater.h"
#include "engine/core/Time.h"
#include "engine/host/Engine.h"
#include "engine/render/Texture.h"
#include "engine/scene/Child.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Task.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using testing::ElementsAre;

std::vector<std::string> sCalls;

std::vector<std::string> TakeCalls() { return std::exchange(sCalls, {}); }

// Holds a texture that nothing else does.
struct Holder : Component {
  std::shared_ptr<Texture> picture = Resources::Load<Texture>("story/cover");
};

class Recorder : public Component {
 public:
  // Counts once before its first wait, and has no end of its own: it stops when its owner's tasks
  // do.
  Task Count(int& steps) {
    for (;;) {
      ++steps;
      co_await Seconds(0.1f);
    }
  }
  // The wait makes the exception come out of a later frame, not out of the call that starts the
  // task.
  Task Fail() {
    co_await NextFrame();
    throw std::runtime_error("task failed");
  }
  // Passes through one kind of wait after another and notes each as it ends. The flag is read by
  // reference, so it must outlive the task.
  Task WaitForAll(bool& ready) {
    co_await NextFixedStep();
    Note("fixed step");
    co_await RealSeconds(0.5f);
    Note("real time");
    co_await Until([&ready] { return ready; });
    Note("condition");
  }

  Child<> inner{this, "inner"};
  bool throws = false;

 private:
  void Note(const std::string& hook) { sCalls.push_back(name() + ' ' + hook); }
  void OnCreate() override { Note(inner ? "create over inner" : "create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnStart() override { Note("start"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnFrame() override {
    if (throws) throw std::runtime_error("frame failed");
    Note("frame");
  }
  void OnAfterFrame() override { Note("after"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnQuit() override { Note("quit"); }
  void OnDestroy() override { Note("destroy"); }
  // The result says whether the message was received; a message that nobody takes is logged.
  bool OnMessage(std::string_view message, const std::optional<std::string>& argument) override {
    if (message == "hello") Note("hello " + argument.value_or("nobody"));
    return message == "hello";
  }
};

const ComponentType<Recorder> kType("Recorder");

class LifecycleTest : public EngineTest {
 protected:
  Recorder& Started(const std::string& name) {
    auto& recorder = World::CreateNode(name).AddComponent<Recorder>();
    RunFrames();
    sCalls.clear();
    return recorder;
  }
};

TEST_F(LifecycleTest, RunsTheStepsInOrder) {
  Node& outer = Make(R"({"name": "outer", "components": {"Recorder": {}},
                         "children": [{"name": "inner", "active": false, "components": {"Recorder": {}}}]})");
  EXPECT_THAT(TakeCalls(), ElementsAre("outer create over inner", "outer enable", "inner create"));

  outer.components().front()->Invoke("call", 0, [] { sCalls.emplace_back("call"); });
  Tweens::Scale(outer, 2, 0).OnComplete([] { sCalls.emplace_back("tween"); });
  // This frame holds two fixed steps, and the one of 0.01 s below holds none. The call and the
  // tween, both without delay, fall between the frame hook and the one after it.
  Engine::Frame(0.04);
  EXPECT_THAT(TakeCalls(), ElementsAre("outer start", "outer fixed", "outer fixed", "outer frame", "call",
                                       "tween", "outer after"));

  outer.FindChild("inner")->SetActive(true);
  outer.components().front()->SetEnabled(false);
  // Hiding a node tells what is enabled below it, and showing it again the same.
  outer.SetActive(false);
  outer.SetActive(true);
  // Takes effect at the end of the frame, so the inner recorder still starts and runs once. The
  // outer one, disabled before, is told of nothing but its destruction.
  outer.Destroy();
  Engine::Frame(0.01);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("inner enable", "outer disable", "inner disable", "inner enable", "inner start",
                          "inner frame", "inner after", "outer destroy", "inner destroy"));
}

// The node is inactive when the component is added, so enabling happens from within OnCreate and
// must be told once. The heir, made during destruction, is still started by the same EndFrame.
TEST_F(LifecycleTest, HooksThatChangeTheTreeKeepTheOrderOfTheSteps) {
  // Wakes its own node, lives for one frame, and leaves an heir.
  class Mayfly : public Component {
    void OnCreate() override { node().SetActive(true); }
    void OnEnable() override { sCalls.emplace_back("mayfly enable"); }
    void OnStart() override { node().Destroy(); }
    void OnDestroy() override { World::CreateNode("heir").AddComponent<Recorder>(); }
  };
  Node& node = World::CreateNode("mayfly");
  node.SetActive(false);
  node.AddComponent<Mayfly>();
  World::EndFrame();
  EXPECT_THAT(sCalls, ElementsAre("mayfly enable", "heir create", "heir enable", "heir start"));
}

TEST_F(LifecycleTest, TellsOfFocusMessagesAndQuitting) {
  Node& node = Started("a").node();
  // The engine has the focus already, so this is told to nobody.
  Engine::SetFocus(true);
  Engine::SetFocus(false);
  node.SendMessage("hello", "you");
  node.SendMessage("unknown");
  Engine::Shutdown();
  EXPECT_THAT(sCalls, ElementsAre("a blur", "a hello you", "a quit", "a destroy"));
  EXPECT_EQ(Logged("a has no receiver for the message unknown"), 1);
}

TEST_F(LifecycleTest, CapsALongFrameAndScalesTime) {
  Started("a");
  // An hour in one frame is cut down to five fixed steps.
  Engine::Frame(3600);
  EXPECT_EQ(std::count(sCalls.begin(), sCalls.end(), "a fixed"), 5);
  sCalls.clear();
  // With time standing still the frame hooks go on, but no fixed step comes due.
  Time::timeScale = 0;
  RunFrames();
  EXPECT_THAT(sCalls, ElementsAre("a frame", "a after"));
}

TEST_F(LifecycleTest, AnExceptionEndsOneCallOnlyAndNamesItsNode) {
  Recorder& failing = Started("a");
  // Gives the node a parent, so that the log has to name it by its whole path.
  failing.node().SetParent(&World::CreateNode("top"));
  Started("b");
  failing.throws = true;
  failing.StartTask(failing.Fail());
  RunFrames();
  EXPECT_THAT(sCalls, testing::IsSupersetOf({"b frame", "a after"}));
  EXPECT_EQ(Logged("top/a: frame failed") + Logged("top/a: task failed"), 2);
  expectedFaults = 2;
}

TEST_F(LifecycleTest, EverythingThatAnOwnerStartedEndsWithIt) {
  Recorder& owner = Started("a");
  const Ref<Recorder> handle = owner;
  int calls = 0;
  Event<> event;
  event.Add(owner, [&] { ++calls; });
  owner.InvokeRepeating("tick", 0.05f, 0.05f, [&] { ++calls; });
  owner.StartTask(owner.Count(calls));
  Tweens::Scale(owner.node(), 2, 0.2f).OnComplete([&] { ++calls; });
  // Moves another node, yet must end with the owner that it was given.
  Tweens::Scale(World::CreateNode("survivor"), 2, 0.2f).SetOwner(owner).OnComplete([&] { ++calls; });
  owner.Invoke("die", 0, [&owner] { owner.node().Destroy(); });

  // Count may have added its first step already, and what matters is what comes after the owner's
  // end.
  calls = 0;
  RunFor(1);
  event();
  EXPECT_FALSE(handle);
  EXPECT_EQ(calls, 0);
}

TEST_F(LifecycleTest, DelayedCallsRepeatAndAreCancelledByName) {
  Recorder& owner = Started("a");
  int ticks = 0;
  const Callback tick = [&] { ++ticks; };
  owner.Invoke("cancelled", 0.5f, [] { FAIL(); });
  owner.InvokeRepeating("tick", 1, 1, [&] {
    if (++ticks < 3) return;
    owner.CancelInvoke("tick");
    owner.Invoke("last", 1, tick);
  });
  owner.CancelInvoke("cancelled");
  // At 60 frames a second this stops just short of the first tick; 121 more make 180 frames, or
  // three seconds, and the third tick.
  RunFrames(59);
  EXPECT_EQ(ticks, 0);
  RunFrames(121);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(owner.IsInvoking("last"));
  RunFor(5);
  EXPECT_EQ(ticks, 4);
  EXPECT_FALSE(owner.IsInvoking("last"));
}

TEST_F(LifecycleTest, TasksWaitOnTheirOwnClocks) {
  Recorder& owner = Started("a");
  // Disabling a component does not end its tasks, as both go on below.
  owner.SetEnabled(false);
  int steps = 0;
  bool ready = false;
  owner.StartTask(owner.Count(steps));
  owner.StartTask(owner.WaitForAll(ready));
  RunFor(0.3);
  // Steps at 0, 0.1, 0.2 and 0.3 seconds.
  EXPECT_EQ(steps, 4);
  // Halts the scaled clock that Count waits on, while the wait in real time runs out.
  Time::timeScale = 0;
  RunFor(1);
  EXPECT_EQ(steps, 4);
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a fixed step", "a real time"));
  ready = true;
  RunFrames();
  EXPECT_THAT(sCalls, ElementsAre("a condition"));
}

TEST_F(LifecycleTest, ScenesReplaceAllButWhatIsKeptAtTheEndOfTheFrame) {
  WriteAsset("scenes/One.json",
             R"({"nodes": [{"name": "one"}, {"name": "kept", "children": [{"name": "part"}]}]})");
  WriteAsset("scenes/Two.json", R"({"nodes": [{"name": "two", "components": {"Recorder": {}}}]})");
  WriteAsset("scenes/Broken.json", R"({"nodes": [{"name": "half"}, {"size": "large"}]})");
  World::LoadScene("One");
  // Loading is put off to the end of the frame.
  EXPECT_FALSE(World::Find("one"));
  RunFrames();
  World::Find("part")->KeepAcrossScenes();
  World::LoadScene("Two", LoadMode::OnTop);
  // Its second node cannot be read, so the whole scene is given up: its first node does not appear
  // and the scenes before it stay.
  World::LoadScene("Broken");
  RunFrames();
  EXPECT_TRUE(World::Find("one") && World::Find("two") && !World::Find("half"));
  EXPECT_THAT(TakeCalls(), ElementsAre("two create", "two enable", "two start"));
  expectedFaults = 1;

  const std::weak_ptr<Texture> picture = World::Find("one")->AddComponent<Holder>().picture;
  World::LoadScene("Two");
  // The two ends of a frame are called by hand, so the test can look at the texture between the
  // first freeing pass and the second.
  World::EndFrame();
  FreeLater::EndFrame();
  EXPECT_TRUE(!World::Find("one") && World::Find("part"));
  EXPECT_THAT(TakeCalls(), ElementsAre("two destroy", "two create", "two enable", "two start"));
  // What only the replaced scene held goes at the end of the next frame.
  EXPECT_FALSE(picture.expired());
  FreeLater::EndFrame();
  EXPECT_TRUE(picture.expired());
}

}  // namespace
}  // namespace jv
