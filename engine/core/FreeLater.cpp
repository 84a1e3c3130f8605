#include "engine/core/FreeLater.h"

#include <deque>
#include <future>
#include <iterator>
#include <vector>

#include "engine/core/FrameStep.h"
#include "engine/core/Immortal.h"
#include "engine/core/Workers.h"

namespace jv {

struct FreeLater::Queues {
  struct Costly {
    std::unique_ptr<Item> item;
    std::size_t cost = 0;
  };

  // For the main thread: from the frames before, then from this one, which they wait out.
  std::deque<Costly> due;
  std::vector<Costly> fresh;
  // For the workers: from the frame before until it is shown, and from this one.
  std::vector<std::unique_ptr<Item>> unshown;
  std::vector<std::unique_ptr<Item>> aside;
  // Whether the frame before left what was due to this one.
  bool waited = false;
};

void FreeLater::Queue(std::unique_ptr<Item> item, std::size_t cost, bool aside) {
  Queues& queues = Immortal<Queues>();
  if (aside) {
    queues.aside.push_back(std::move(item));
  } else {
    queues.fresh.push_back({std::move(item), cost});
  }
}

void FreeLater::EndFrame() {
  Queues& queues = Immortal<Queues>();
  // A frame whose step something else has taken, such as the start of a save, leaves what is due to the
  // next, which frees it whatever else that frame does. The frame after the village's arrival began a save
  // and freed the splash, 1.5 to 1.8 times the usual frame in bench/frames/real_window.py.
  const bool waits = FrameStep::taken() && !queues.due.empty() && !queues.waited;
  queues.waited = waits;
  // What is freed here may hand over more, which waits for the next frame.
  for (std::size_t spent = 0; !waits && !queues.due.empty() && spent < kBudget;) {
    Queues::Costly next = std::move(queues.due.front());
    queues.due.pop_front();
    spent += next.cost;
  }
  std::ranges::move(queues.fresh, std::back_inserter(queues.due));
  queues.fresh.clear();
  // What a host that shows no frames leaves, a frame late.
  HandToWorkers(queues);
  queues.unshown = std::exchange(queues.aside, {});
}

void FreeLater::FrameShown() {
  Queues& queues = Immortal<Queues>();
  std::ranges::move(queues.aside, std::back_inserter(queues.unshown));
  queues.aside.clear();
  HandToWorkers(queues);
}

void FreeLater::HandToWorkers(Queues& queues) {
  if (queues.unshown.empty()) return;
  Workers::Queue(
      std::packaged_task<void()>([items = std::exchange(queues.unshown, {})]() mutable { items.clear(); }));
}

void FreeLater::FreeAll() {
  Queues& queues = Immortal<Queues>();
  // What is freed may hand over more.
  while (!queues.due.empty() || !queues.fresh.empty() || !queues.unshown.empty() || !queues.aside.empty()) {
    std::exchange(queues.due, {}).clear();
    std::exchange(queues.fresh, {}).clear();
    std::exchange(queues.unshown, {}).clear();
    std::exchange(queues.aside, {}).clear();
  }
}

}  // namespace jv
