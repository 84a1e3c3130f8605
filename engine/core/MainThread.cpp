/*
 * Calls from other threads gather in one mutex-guarded mailbox until RunPosted takes them.
 */
#include "engine/core/MainThread.h"

#include <mutex>

#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"

namespace jv {
namespace {

struct Mailbox {
  std::mutex mutex;
  std::vector<Callback> calls;
};

}  // namespace

void MainThread::Post(Callback call) {
  Mailbox& mailbox = Immortal<Mailbox>();
  const std::scoped_lock lock(mailbox.mutex);
  mailbox.calls.push_back(std::move(call));
}

void MainThread::RunPosted() {
  Mailbox& mailbox = Immortal<Mailbox>();
  std::vector<Callback> calls;
  {
    const std::scoped_lock lock(mailbox.mutex);
    // With the list swapped out, the calls run unlocked: one may Post again without deadlock, and
    // that call waits for the next RunPosted.
    calls.swap(mailbox.calls);
  }
  for (const Callback& call : calls) Faults::Guard(nullptr, call);
}

}  // namespace jv
