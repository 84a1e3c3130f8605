/*
 * Checks the event bus, which maps each name to one listener tied to an owner, and the lifetime of
 * its singleton. Listeners write to a string or fail the test, and the log shows which calls found
 * none.
 */
#include "framework/timing/EventManager.h"

#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using EventManagerTest = EngineTest;

TEST_F(EventManagerTest, ANameHasOneListenerUntilItIsRemoved) {
  EventManager& bus = *EventManager::Instance();
  std::string heard;
  bus.AddEvent("a", this, [&] { heard += "a"; });
  bus.AddEvent("b", this, [&] { heard += "b"; });
  // The name is taken, so the second listener is refused and the first stays in place.
  EXPECT_THROW(bus.AddEvent("a", this, [&] { heard += "second"; }), std::invalid_argument);
  bus.InvokEvent("a");
  bus.RemoveEvent("a");
  bus.RemoveEvent("unknown");
  bus.InvokEvent("a");
  bus.InvokEvent("b");
  bus.ClearEvent();
  bus.InvokEvent("b");
  EXPECT_EQ(heard, "ab");
  EXPECT_EQ(Logged("No Action a"), 1);
  EXPECT_EQ(Logged("No Action b"), 1);
}

TEST_F(EventManagerTest, AListenerEndsWithItsOwnerAndMayClearTheBus) {
  EventManager& bus = *EventManager::Instance();
  Node& owner = World::CreateNode("owner");
  bus.AddEvent("gone", owner, [] { ADD_FAILURE(); });
  // Clears the bus from inside its own listener, so the call must survive the removal of the
  // function it is running.
  bus.AddEvent("clear", this, [&] { bus.ClearEvent(); });
  owner.Destroy();
  RunFrames();
  bus.InvokEvent("gone");
  bus.InvokEvent("clear");
  bus.InvokEvent("clear");
  // The message belongs to the second "clear". Invoking "gone" after its owner's end is silent.
  EXPECT_EQ(Logged("No Action"), 1);
}

TEST_F(EventManagerTest, TheSingletonOutlivesScenesAndIsNotMadeAgainOnceDestroyed) {
  const Ref<EventManager> first = EventManager::Instance();
  EXPECT_EQ(first->Describe(), "MonoSingleton/EventManager");
  // This scene brings a second EventManager; its node stays, but Instance must keep returning the
  // first.
  WriteAsset("scenes/Twin.json", R"({"nodes": [{"name": "twin", "components": {"EventManager": {}}}]})");
  WriteAsset("scenes/Empty.json", R"({"nodes": []})");
  for (const char* scene : {"Twin", "Empty"}) {
    World::LoadScene(scene);
    RunFrames();
  }
  EXPECT_NE(World::Find("twin"), nullptr);
  EXPECT_EQ(EventManager::Instance().get(), &*first);

  first->DestroySelf();
  RunFrames();
  EXPECT_FALSE(EventManager::Instance());
}

}  // namespace
}  // namespace jv
