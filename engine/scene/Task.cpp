/*
 * All running tasks sit in one deque, each with its owner. Start runs a task at once up to its
 * first wait, and ResumeDue later resumes those whose wait is over. A null owner marks a task as
 * over, whether it ended or was stopped; ResumeDue erases such tasks after its pass.
 */
#include "engine/scene/Task.h"

#include <deque>

#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"

namespace jv {

struct Tasks::Running {
  // A deque, so that a running task stays where it is when it starts another.
  using List = std::deque<Running>;

  Owner owner;
  Task task;
  std::int64_t lastFrame = 0;
};

namespace {

bool IsOver(const Wait& wait) {
  const double now = wait.kind == Wait::Kind::ScaledTime ? Time::time() : Time::unscaledTime();
  // NextFrame leaves until at 0 and sets no condition, so it passes at the first look.
  return now + kTimeTolerance >= wait.until && (!wait.condition || wait.condition());
}

}  // namespace

Wait Seconds(float seconds) { return {.kind = Wait::Kind::ScaledTime, .until = Time::time() + seconds}; }

Wait RealSeconds(float seconds) { return {.until = Time::unscaledTime() + seconds}; }

Wait NextFrame() { return {}; }

Wait NextFixedStep() { return {.kind = Wait::Kind::FixedStep}; }

Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

void Tasks::Start(Owner owner, Task task) {
  auto& tasks = Immortal<Running::List>();
  tasks.push_back({owner, std::move(task)});
  Resume(tasks.back());
}

void Tasks::StopAll(Owner owner) {
  for (Running& running : Immortal<Running::List>()) {
    // Only marked, because the caller may be one of these tasks, and a coroutine must not be
    // destroyed while it runs.
    if (running.owner == owner) running.owner = nullptr;
  }
}

void Tasks::ResumeForFrame() { ResumeDue(false); }

void Tasks::ResumeForFixedStep() { ResumeDue(true); }

void Tasks::Resume(Running& running) {
  const auto handle = running.task.mHandle;
  running.lastFrame = Time::frameCount();
  Faults::Guard(running.owner, [&] {
    handle.resume();
    // The promise has stored what the coroutine threw; thrown again here, it reaches Guard
    // together with the owner.
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
  });
  if (handle.done()) running.owner = nullptr;
}

void Tasks::ResumeDue(bool fixedStep) {
  auto& tasks = Immortal<Running::List>();
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Running& running = tasks[i];
    const Wait& wait = running.task.mHandle.promise().wait;
    if (!running.owner || (wait.kind == Wait::Kind::FixedStep) != fixedStep) continue;
    Faults::Guard(running.owner, [&] {
      // A wait that began in frame 10 ends in frame 11 at the earliest, even Seconds(0).
      if (fixedStep || (running.lastFrame < Time::frameCount() && IsOver(wait))) Resume(running);
    });
  }
  std::erase_if(tasks, [](const Running& running) { return !running.owner; });
}

}  // namespace jv
