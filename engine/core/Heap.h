#pragma once

#include <cstddef>
#include <memory>

namespace jv {

// How the allocator is set up for a window's frames, in which a software graphics driver keeps its textures
// in main memory.
class Heap {
 public:
  // The free memory that the allocator keeps at the top of its heap rather than give it back to the system:
  // comfortably more than the software graphics driver frees and takes again in a frame.
  static constexpr int kKeptFreeMemory = 16 * 1024 * 1024;

  // Sets the allocator up, before any other thread starts.
  static void SetUpForFrames();

  // While one lives, on the main thread, a block of any size comes from the heap. Without it a block of a
  // quarter of a megabyte or more gets pages of its own, whose every page faults when it is first touched:
  // the GPU's copy of a full-screen picture made so costs the software driver 1.7 to 2.2 ms, as much again as
  // a frame. From the heap it takes free memory whose pages are resident already, that of the free top or of
  // the last panel's pictures, and gives it back there when it goes (bench/frames/real_window.py: the
  // building panel's first opening 1.43 times the usual frame in place of 2.18, the technology panel's
  // second 1.40 in place of 2.02).
  class Resident {
   public:
    [[nodiscard]] Resident();
    Resident(const Resident&) = delete;
    Resident& operator=(const Resident&) = delete;
    ~Resident();
  };

  // A block of the heap, taken on the main thread, whose pages a worker faults in; it goes back to the heap
  // as it is destroyed, just before a texture of its size is made there. The first pictures made after the
  // splash find no resident free memory, since what the splash freed went back to the system with the video
  // module, and would fault their pages in on the main thread as above: the labour and technology panels'
  // first openings came to 1.90 and 1.92 times the usual frame, and to 1.70 and 1.69 with their pictures'
  // pages faulted in ahead (bench/frames/real_window.py).
  class Prefaulted {
   public:
    [[nodiscard]] explicit Prefaulted(std::size_t bytes);
    Prefaulted(const Prefaulted&) = delete;
    Prefaulted& operator=(const Prefaulted&) = delete;
    // Waits for its worker only while that is writing: one that has not come to the block yet, behind other
    // tasks, leaves it alone.
    ~Prefaulted();

    // Whether its worker has been through it.
    bool ready() const;

   private:
    struct Block;
    std::shared_ptr<Block> mBlock;
  };
};

}  // namespace jv
