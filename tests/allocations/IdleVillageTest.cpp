#include <gtest/gtest.h>

#include "bench/Allocations.h"
#include "bench/Village.h"

namespace jv {
namespace {

// A village that nobody touches allocates only to save: a frame that allocates otherwise would, at 60 a
// second, soon fragment the heap of a long session.
TEST(IdleVillageTest, AFrameAllocatesNothingUnlessItSaves) {
  EnterCompleteVillage();
  constexpr int kFramesOfAMinute = 60 * 60;
  int saving = 0;
  for (int frame = 0; frame < kFramesOfAMinute; ++frame) {
    const std::size_t writes = WritesSoFar();
    const std::size_t before = AllocationCount();
    FrameAndDrawList();
    const std::size_t made = AllocationCount() - before;
    if (WritesSoFar() != writes) {
      // What a save allocates shows that the count sees this thread's allocations.
      EXPECT_GT(made, 0u) << "frame " << frame;
      ++saving;
    } else {
      ASSERT_EQ(made, 0u) << "frame " << frame << " allocated without saving";
    }
  }
  EXPECT_GT(saving, 0);
}

}  // namespace
}  // namespace jv
