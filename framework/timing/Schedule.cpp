#include "framework/timing/Schedule.h"

#include <algorithm>

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/timing/Scheduler.h"

namespace jv {

Schedule& Schedule::ScheduleOnce(Node& target, ED_Void_F callback, float delay) {
  Schedule& schedule = Schedule_(target, std::move(callback), delay);
  schedule.exeOnce = true;
  return schedule;
}

Schedule& Schedule::Schedule_(Node& target, ED_Void_F callback, float delay) {
  Schedule& schedule = target.AddComponent<Schedule>();
  schedule.step = std::move(callback);
  schedule.delayTime = delay;
  schedule.run = true;
  return schedule;
}

void Schedule::StopAllSchedule(Node& target) {
  for (Schedule* schedule : target.GetComponents<Schedule>()) schedule->SetRun(false);
}

void Schedule::StopScheduleByName(Node& target, std::string_view name) {
  if (target.name == name) StopAllSchedule(target);
}

void Schedule::PauseAllSchedule(Node& target) {
  for (Schedule* schedule : target.GetComponents<Schedule>()) schedule->pause = true;
}

void Schedule::ResumeAllAction(Node& target) {
  for (Schedule* schedule : target.GetComponents<Schedule>()) schedule->pause = false;
  Log::Warning("you resume all shcedule {}", target.Describe());
}

bool Schedule::IsHaveSchedule(const Node& target, const Schedule* schedule) {
  return std::ranges::count(target.GetComponents<Schedule>(), schedule) > 0;
}

void Schedule::SetRun(bool value) {
  run = value;
  if (run || !pauseDestroy) return;
  if (const Ref<Scheduler> scheduler = Scheduler::Instance()) scheduler->Remove(*this);
  Destroy();
}

void Schedule::OnStart() {
  if (const Ref<Scheduler> scheduler = Scheduler::Instance(); scheduler && run) scheduler->Add(*this);
  interval = Time::fixedDeltaTime;
}

void Schedule::OnFixedStep() {
  if (!run || pause) return;
  if (time >= delayTime) {
    if (interval - subTime <= 0) Fire();
    subTime += Time::fixedDeltaTime;
  }
  time += Time::fixedDeltaTime;
}

void Schedule::Fire() {
  subTime = 0;
  // Guarded here, or a one-shot that throws would fire again and again.
  Faults::Guard(this, [this] { step(time); });
  if (!exeOnce) return;
  time = 0;
  SetRun(false);
}

}  // namespace jv
