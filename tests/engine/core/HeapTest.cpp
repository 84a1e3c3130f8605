#include "engine/core/Heap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "engine/core/Workers.h"

namespace jv {
namespace {

using namespace std::chrono_literals;

// A picture drawn before its block has been faulted in gives the block back at once, however long the workers
// take over the decoding ahead of it, and the worker that comes to it later leaves it alone (AddressSanitizer
// would see it write to freed memory). One that is kept is faulted in once a worker is free.
TEST(HeapTest, APrefaultedBlockGoesBackWithoutWaitingForBusyWorkers) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::atomic<int> keptWaiting = 0;
  // More tasks than there are workers.
  std::vector<std::future<void>> busy(8);
  for (std::future<void>& task : busy) {
    task = Workers::Run([&] {
      if (released.wait_for(10s) == std::future_status::timeout) ++keptWaiting;
    });
  }
  {
    const Heap::Prefaulted givenBack(1 << 20);
    EXPECT_FALSE(givenBack.ready());
  }
  const Heap::Prefaulted kept(1 << 20);
  release.set_value();
  for (std::future<void>& task : busy) task.get();
  EXPECT_EQ(keptWaiting, 0);
  for (int tries = 0; !kept.ready() && tries < 1000; ++tries) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(kept.ready());
}

}  // namespace
}  // namespace jv
