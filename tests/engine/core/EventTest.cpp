/*
 * Checks references and handlers that outlive their owners, and events that are changed while they
 * are being called. Handlers append to a string or a sum, so the result shows which ran and in
 * what order.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace jv {
namespace {

struct Listener : Tracked {
  void Add(int amount) { sum += amount; }
  void Double(int amount) { sum += 2 * amount; }
  int sum = 0;
};

TEST(RefTest, StaysEmptyWhenAnotherObjectTakesItsTargetsPlace) {
  std::optional<Listener> listener(std::in_place);
  const Ref<Listener> ref = *listener;
  EXPECT_EQ(ref.get(), &*listener);
  // The new listener takes the same storage, so the address alone cannot tell it from the old one.
  listener.emplace();
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Add(1), std::logic_error);
}

TEST(EventTest, RemovesByHandlerAndForgetsDeadOwners) {
  Event<int> event;
  Listener kept;
  auto mortal = std::make_unique<Listener>();
  event.Add(&kept, &Listener::Add);
  event.Add(&kept, &Listener::Double);
  event.Add(mortal.get(), &Listener::Double);
  event.Remove(&kept, &Listener::Double);
  event(5);
  EXPECT_EQ(kept.sum, 5);
  EXPECT_EQ(mortal->sum, 10);

  mortal.reset();
  event.RemoveAll(kept);
  // The dead owner's handler no longer counts, although nobody removed it.
  EXPECT_FALSE(event);
  event(5);
  EXPECT_EQ(kept.sum, 5);
}

TEST(EventTest, HandlersMayChangeOrDestroyTheEventThatCallsThem) {
  auto event = std::make_unique<Event<>>();
  Tracked first, second, third;
  std::string calls;
  event->Add(first, [&] {
    calls += '1';
    event->RemoveAll(first);
    event->RemoveAll(second);
    event->Add(third, [&] { calls += '3', event.reset(); });
    event->Add(third, [&] { calls += '4'; });
  });
  event->Add(second, [&] { calls += '2'; });
  (*event)();
  // A handler removed during a call is skipped if its turn has not come, and one added during a
  // call waits for the next.
  EXPECT_EQ(calls, "1");
  (*event)();
  // The handler that writes 3 destroys the event, yet 4 still follows: the call in progress must
  // not depend on the event staying alive.
  EXPECT_EQ(calls, "134");
}

TEST(EventTest, AnAssignedFunctionReplacesTheHandlersButNotTheCallInProgress) {
  Event<> event;
  Tracked owner;
  std::string calls;
  event.Add(owner, [&] {
    calls += '1';
    // Unlike removal, assigning lets the running call finish with its old handlers, hence "12"
    // before "A".
    event.Assign([&] { calls += 'A'; });
  });
  event.Add(owner, [&] { calls += '2'; });
  event();
  event();
  event.Assign([&] { calls += 'B'; });
  event();
  event.Assign(Event<>::Function());
  EXPECT_FALSE(event);
  event();
  EXPECT_EQ(calls, "12AB");
}

TEST(EventTest, CombinedDelegatesGiveTheLastResultAndStayApart) {
  Delegate<int(int)> twice = [](int value) { return 2 * value; };
  Delegate<int(int)> both = [](int value) { return value; };
  both.Add(twice);
  twice.Clear();
  // Adding copies the handlers, so clearing the source changes nothing here; a delegate without
  // handlers returns 0.
  EXPECT_EQ(both(4), 8);
  EXPECT_EQ(twice(4), 0);
}

}  // namespace
}  // namespace jv
