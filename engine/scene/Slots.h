#pragma once

#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace jv {

// Memory for many objects of one type, side by side in large blocks, so that stepping through objects made
// one after another reads memory in order rather than wherever each happened to be allocated among the rest.
// A slot that is given back is reused first. Main thread only; a slot that is not in use reads as freed
// memory under AddressSanitizer.
template <class T>
class Slots {
 public:
  void* Take() {
    if (mFree.empty()) Grow();
    Slot* slot = mFree.back();
    mFree.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(Slot));
    return slot;
  }

  // Never allocates: the list of free slots has room for every slot.
  void Give(void* memory) {
    ASAN_POISON_MEMORY_REGION(memory, sizeof(Slot));
    mFree.push_back(static_cast<Slot*>(memory));
  }

 private:
  struct alignas(T) Slot {
    std::byte bytes[sizeof(T)];
  };
  static constexpr std::size_t kFirstBlock = 64;

  // Each block is as large as all before it, so that a large scene takes few blocks.
  void Grow() {
    const std::size_t size = mBlocks.empty() ? kFirstBlock : mCount;
    Slot* block = mBlocks.emplace_back(std::make_unique<Slot[]>(size)).get();
    mCount += size;
    mFree.reserve(mCount);
    // The lowest address on top, so that slots are taken in order.
    for (std::size_t i = size; i-- > 0;) mFree.push_back(&block[i]);
    ASAN_POISON_MEMORY_REGION(block, size * sizeof(Slot));
  }

  std::vector<std::unique_ptr<Slot[]>> mBlocks;
  std::vector<Slot*> mFree;
  std::size_t mCount = 0;
};

}  // namespace jv
