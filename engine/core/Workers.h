#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace jv {

// A few threads that take tasks in turn, such as decoding an image or freeing what the frames should not
// wait to free, started once for all: a thread started for each task would hold up the frame that starts it
// while another thread loads a library. Any thread.
class Workers {
 public:
  static void Queue(std::packaged_task<void()> task);

  // The same for a call whose result, or what it throws, its future gives.
  template <class Call>
  static std::future<std::invoke_result_t<Call>> Run(Call call) {
    std::packaged_task<std::invoke_result_t<Call>()> task(std::move(call));
    std::future<std::invoke_result_t<Call>> result = task.get_future();
    Queue(std::packaged_task<void()>(std::move(task)));
    return result;
  }
};

}  // namespace jv
