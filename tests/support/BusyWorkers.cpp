#include "tests/support/BusyWorkers.h"

#include "engine/core/Workers.h"

namespace jv {
namespace {

// More than there are worker threads.
constexpr int kHolds = 8;

}  // namespace

BusyWorkers::BusyWorkers() {
  const std::shared_future<void> end = mEnd.get_future().share();
  for (int hold = 0; hold < kHolds; ++hold) Workers::Queue(std::packaged_task<void()>([end] { end.wait(); }));
}

BusyWorkers::~BusyWorkers() { mEnd.set_value(); }

}  // namespace jv
