#include "engine/core/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace jv {
namespace {

// They all start with the first task, which a program gives them before it loads a module (its splash's
// first image to decode): while one thread loads a library, another cannot start a thread, and the frames
// meanwhile must not wait for that. They end with the program, after the task in hand.
class Threads {
 public:
  Threads() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u) - 1;
    for (unsigned started = 0; started < count; ++started)
      mThreads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
  }

  void Queue(std::packaged_task<void()> task) {
    {
      const std::scoped_lock lock(mMutex);
      mWaiting.push_back(std::move(task));
    }
    mArrived.notify_one();
  }

 private:
  void Serve(const std::stop_token& stop) {
    // Each task goes as soon as it has run, with what it holds, such as the pixels that it freed or decoded
    // for nobody, rather than when the next arrives.
    for (;;) {
      std::packaged_task<void()> task = Next(stop);
      if (!task.valid()) return;
      task();
    }
  }

  // None once the program ends.
  std::packaged_task<void()> Next(const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    if (!mArrived.wait(lock, stop, [this] { return !mWaiting.empty(); })) return {};
    std::packaged_task<void()> next = std::move(mWaiting.front());
    mWaiting.pop_front();
    return next;
  }

  std::mutex mMutex;
  std::condition_variable_any mArrived;
  std::deque<std::packaged_task<void()>> mWaiting;
  // Last, so that the threads have ended before what they use goes.
  std::vector<std::jthread> mThreads;
};

}  // namespace

void Workers::Queue(std::packaged_task<void()> task) {
  static Threads threads;
  threads.Queue(std::move(task));
}

}  // namespace jv
