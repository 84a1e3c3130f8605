/*
 * Keeps the delayed calls of all owners in one list and runs those that are due. Cancelling or
 * finishing a call only clears its owner; Run erases such entries after its loop. Positions
 * therefore hold while a running call adds or cancels others.
 */
#include "engine/scene/DelayedCalls.h"

#include <algorithm>
#include <deque>

#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"

namespace jv {
namespace {

struct Call {
  Owner owner;
  std::string name;
  double due;
  std::optional<float> interval;
  Callback run;
};

// A deque, so that a running call stays where it is when it adds another.
using Calls = std::deque<Call>;

}  // namespace

void DelayedCalls::Add(Owner owner, std::string name, float delay, std::optional<float> interval,
                       Callback call) {
  Immortal<Calls>().push_back({owner, std::move(name), Time::time() + delay, interval, std::move(call)});
}

void DelayedCalls::Cancel(Owner owner, std::string_view name) {
  for (Call& call : Immortal<Calls>()) {
    if (call.owner == owner && call.name == name) call.owner = nullptr;
  }
}

bool DelayedCalls::IsPending(Owner owner, std::string_view name) {
  const Calls& calls = Immortal<Calls>();
  return std::any_of(calls.begin(), calls.end(),
                     [&](const Call& call) { return call.owner == owner && call.name == name; });
}

void DelayedCalls::Run() {
  Calls& calls = Immortal<Calls>();
  // The count is taken first, so a call added during the loop waits for the next Run, even with a
  // delay of zero.
  for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
    Call& call = calls[i];
    // Copied because the entry's own owner may be cleared before the call is made.
    const Owner owner = call.owner;
    if (!owner || Time::time() + kTimeTolerance < call.due) continue;
    if (call.interval) {
      // Counted from the due time, not from now: due at 5.0 with interval 1 and run at 5.3, it is
      // next due at 6.0. Updating before the call lets the callback cancel its own repetition.
      call.due += *call.interval;
    } else {
      call.owner = nullptr;
    }
    Faults::Guard(owner, call.run);
  }
  std::erase_if(calls, [](const Call& call) { return !call.owner; });
}

}  // namespace jv
