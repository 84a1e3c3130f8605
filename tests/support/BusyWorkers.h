#pragma once

#include <future>

namespace jv {

// While it lives, the worker threads start nothing new: each is held by a task that waits for its end, and
// what is queued meanwhile waits behind them.
class BusyWorkers {
 public:
  BusyWorkers();
  BusyWorkers(const BusyWorkers&) = delete;
  BusyWorkers& operator=(const BusyWorkers&) = delete;
  ~BusyWorkers();

 private:
  std::promise<void> mEnd;
};

}  // namespace jv
