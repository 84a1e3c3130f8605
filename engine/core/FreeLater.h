#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace jv {

// The one way to free what a frame should not wait for: a replaced scene, a texture's copy on the GPU or its
// large pixels, a video decoder, each of which takes a millisecond or more to free, and which often come
// several at once, as when the village replaces the splash. What a frame hands over is freed after its end:
// on the worker threads once the frame is on screen if it may be freed on any thread, or else on the main
// thread at the end of the frames after, a frame's budget at a time. From the main thread.
class FreeLater {
 public:
  // A frame frees about this much of what waits for the main thread, and at least one thing.
  static constexpr std::size_t kBudget = 2 * 1024 * 1024;

  // What only the main thread may free, which costs this much of a frame's budget: its bytes, say, or
  // nothing for what is freed in the next frame whatever it costs.
  template <class T>
  static void OnMainThread(T owned, std::size_t cost) {
    Queue(std::make_unique<Held<T>>(std::move(owned)), cost, false);
  }
  // What may be freed on any thread.
  template <class T>
  static void Aside(T owned) {
    Queue(std::make_unique<Held<T>>(std::move(owned)), 0, true);
  }

  // At the end of each frame's logic: frees a budget's worth of what the frames before it left to the main
  // thread, unless the frame's step is taken (FrameStep) and the frame before did not free it either, and
  // hands the workers what the frame before set aside, if no host showed that frame.
  static void EndFrame();
  // Once a window host has presented the frame: hands the workers what it set aside. Freeing there unmaps
  // memory, or unloads a module with its libraries, and while the kernel unmaps it makes the page faults and
  // heap growth of every other thread wait, the driver's rasterizer threads included; after the present they
  // and the main thread are idle until the next frame.
  static void FrameShown();
  // Frees all that waits, here and now, as the program ends.
  static void FreeAll();

 private:
  struct Item {
    Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    virtual ~Item() = default;
  };
  template <class T>
  struct Held final : Item {
    explicit Held(T owned) : owned(std::move(owned)) {}
    T owned;
  };
  struct Queues;

  static void Queue(std::unique_ptr<Item> item, std::size_t cost, bool aside);
  static void HandToWorkers(Queues& queues);
};

}  // namespace jv
