#include "engine/core/Heap.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/core/Workers.h"

namespace jv {
namespace {

// Blocks from this size on get pages of their own, given back when freed. Every thread's arena keeps as large
// a free top as the main heap (below), so that with a larger limit the video decoder's tables, made on the
// thread that opens it, would stay in that thread's arena once the decoder has closed: 5 MiB.
constexpr int kLargeBlock = 256 * 1024;
// Above any block that the graphics driver asks for.
constexpr int kNoLargeBlock = 1024 * 1024 * 1024;

bool sSetUp = false;

}  // namespace

void Heap::SetUpForFrames() {
  // Left to itself, the allocator would keep the memory of every decoded image and every freed texture.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  // Setting that also leaves the allocator giving back any free top of its heap over 128 KiB. A software
  // driver's frame frees more than that, and each frame would then fault it in again: a millisecond of a
  // frame of four.
  mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
  sSetUp = true;
}

// The limit is one number that each allocation reads, on any thread: a worker's block made meanwhile may come
// from its own arena's heap, which gives its free top back as the main heap does.
Heap::Resident::Resident() {
  if (sSetUp) mallopt(M_MMAP_THRESHOLD, kNoLargeBlock);
}

Heap::Resident::~Resident() {
  if (sSetUp) mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

// Shared with the worker, which may come to it after the block has gone back to the heap.
struct Heap::Prefaulted::Block {
  std::mutex mutex;
  void* memory = nullptr;
  std::size_t bytes = 0;
  std::atomic<bool> faulted = false;
};

Heap::Prefaulted::Prefaulted(std::size_t bytes) : mBlock(std::make_shared<Block>()) {
  {
    const Resident resident;
    mBlock->memory = std::malloc(bytes);
  }
  mBlock->bytes = bytes;
  // A write to each page, which the kernel then gives a page of memory (a page fault). The block's contents
  // are nobody's.
  Workers::Queue(std::packaged_task<void()>([block = mBlock] {
    {
      const std::scoped_lock lock(block->mutex);
      if (auto* bytes = static_cast<volatile char*>(block->memory)) {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        for (std::size_t at = 0; at < block->bytes; at += page) bytes[at] = 0;
      }
    }
    block->faulted = true;
  }));
}

Heap::Prefaulted::~Prefaulted() {
  const std::scoped_lock lock(mBlock->mutex);
  std::free(std::exchange(mBlock->memory, nullptr));
}

bool Heap::Prefaulted::ready() const { return mBlock->faulted; }

}  // namespace jv
