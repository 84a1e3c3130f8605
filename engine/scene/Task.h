#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace jv {

// What a task waits for.
struct Wait {
  enum class Kind { ScaledTime, UnscaledTime, FixedStep };

  Kind kind = Kind::UnscaledTime;
  double until = 0;
  std::function<bool()> condition;
};

// A coroutine that runs on the main thread and ends with its owner; see Component::StartTask. Make it a
// member function and pass arguments by value: a lambda's captures do not outlive the call that starts it.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = std::move(next);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Wait wait;
    std::exception_ptr error;
  };

  Task(Task&& other) noexcept : mHandle(std::exchange(other.mHandle, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(mHandle, other.mHandle);
    return *this;
  }
  ~Task() {
    if (mHandle) mHandle.destroy();
  }

 private:
  friend class Tasks;

  explicit Task(std::coroutine_handle<promise_type> handle) : mHandle(handle) {}

  std::coroutine_handle<promise_type> mHandle;
};

// For co_await. But for the fixed step, none of them ends in the frame in which it began.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait NextFixedStep();
// Asks once a frame.
Wait Until(std::function<bool()> condition);

// The running tasks.
class Tasks {
 public:
  static void Start(Owner owner, Task task);
  static void StopAll(Owner owner);

  static void ResumeForFrame();
  static void ResumeForFixedStep();

 private:
  struct Running;

  static void Resume(Running& running);
  static void ResumeDue(bool fixedStep);
};

}  // namespace jv
