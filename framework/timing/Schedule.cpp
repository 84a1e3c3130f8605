/*
 * Runs timers as components and recycles the finished ones. A schedule is live until SetRun(false)
 * marks it as ended; it then stays on the node, skipped by the bulk operations, until Once revives
 * it. OnStart records it in the Scheduler, and OnFixedStep counts the delay and calls Fire, which
 * ends a one-shot through SetRun. The static count of all schedules tells the Scheduler how much
 * room to keep.
 */
#include "framework/timing/Schedule.h"

#include <algorithm>

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/timing/Scheduler.h"

namespace jv {

Schedule::Schedule() { ++sCount; }

Schedule::~Schedule() { --sCount; }

Schedule& Schedule::ScheduleOnce(Node& target, ED_Void_F callback, float delay) {
  Schedule& schedule = Once(target, delay);
  schedule.step = std::move(callback);
  return schedule;
}

Schedule& Schedule::Once(Node& target, float delay) {
  for (const auto& component : target.components()) {
    auto* ended = dynamic_cast<Schedule*>(component.get());
    // A schedule stopped by its own callback is ended but still inside Fire. If it were reused
    // there, Fire would go on to end the new wait as soon as the callback returned.
    if (!ended || !ended->mEnded || ended->mFiring || !ended->enabled()) continue;
    ended->mEnded = false;
    // Needed even though Fire clears the time: the step in which a one-shot ends still adds its
    // length to `time` and `subTime` afterwards.
    ended->time = ended->interval = ended->subTime = 0;
    ended->exeOnce = ended->run = true;
    ended->delayTime = delay;
    ended->pause = false;
    // It starts again before its next step, as a new one would.
    ended->Restart();
    return *ended;
  }
  Schedule& schedule = Schedule_(target, nullptr, delay);
  schedule.exeOnce = true;
  return schedule;
}

Schedule& Schedule::Schedule_(Node& target, ED_Void_F callback, float delay) {
  Schedule& schedule = target.AddComponent<Schedule>();
  // Now, while making a schedule allocates anyway, rather than when one starts.
  if (const Ref<Scheduler> scheduler = Scheduler::Instance()) scheduler->MakeRoom(sCount);
  schedule.step = std::move(callback);
  schedule.delayTime = delay;
  schedule.run = true;
  return schedule;
}

void Schedule::Reserve(Node& target, int count) {
  int spare = 0;
  for (const auto& component : target.components()) {
    if (const auto* schedule = dynamic_cast<const Schedule*>(component.get()); schedule && schedule->mEnded)
      ++spare;
  }
  // Ended schedules already on the node count towards the total: with a count of 3 and one spare,
  // two are made.
  for (; spare < count; ++spare) {
    Schedule& schedule = Schedule_(target, nullptr);
    schedule.exeOnce = true;
    // Ending lets go of the callback but keeps the room that it took.
    schedule.step.Assign([](float) {});
    schedule.SetRun(false);
  }
}

template <class Visit>
void Schedule::ForEachLive(const Node& target, Visit visit) {
  for (const auto& component : target.components()) {
    if (auto* schedule = dynamic_cast<Schedule*>(component.get()); schedule && !schedule->mEnded)
      visit(*schedule);
  }
}

void Schedule::StopAllSchedule(Node& target) {
  ForEachLive(target, [](Schedule& schedule) { schedule.SetRun(false); });
}

void Schedule::StopScheduleByName(Node& target, std::string_view name) {
  if (target.name == name) StopAllSchedule(target);
}

void Schedule::PauseAllSchedule(Node& target) {
  ForEachLive(target, [](Schedule& schedule) { schedule.pause = true; });
}

void Schedule::ResumeAllAction(Node& target) {
  ForEachLive(target, [](Schedule& schedule) { schedule.pause = false; });
  Log::Warning("you resume all shcedule {}", target.Describe());
}

// Compares addresses and never reads through the pointer, so a stale one may be passed. As ended
// schedules are reused, a pointer kept from an earlier wait can match a later one.
bool Schedule::IsHaveSchedule(const Node& target, const Schedule* schedule) {
  bool found = false;
  ForEachLive(target, [&](const Schedule& live) { found = found || &live == schedule; });
  return found;
}

void Schedule::SetRun(bool value) {
  run = value;
  // With `pauseDestroy` cleared the schedule stays live and keeps its record and its counted time,
  // so SetRun(true) lets it carry on.
  if (run || !pauseDestroy) return;
  if (const Ref<Scheduler> scheduler = Scheduler::Instance()) scheduler->Remove(*this);
  // Kept for the node's next one-shot, holding nothing of its callbacks.
  mEnded = true;
  step.Assign(ED_Void_F::Function());
}

void Schedule::OnStart() {
  if (const Ref<Scheduler> scheduler = Scheduler::Instance(); scheduler && run) scheduler->Add(*this);
  // Replaces an interval set before the start. One step is the default gap between firings.
  interval = Time::fixedDeltaTime;
}

void Schedule::OnFixedStep() {
  if (!run || pause || mEnded) return;
  if (time >= delayTime) {
    // With a delay of 0.05 and steps of 0.02, the fourth step begins at time 0.06 and only starts
    // `subTime`; the fifth finds it equal to the interval and fires with 0.08.
    if (interval - subTime <= 0) Fire();
    subTime += Time::fixedDeltaTime;
  }
  time += Time::fixedDeltaTime;
}

void Schedule::Fire() {
  subTime = 0;
  // Guarded here, or a one-shot that throws would fire again and again.
  mFiring = true;
  Faults::Guard(this, [this] { step(time); });
  mFiring = false;
  if (!exeOnce) return;
  time = 0;
  SetRun(false);
}

}  // namespace jv
