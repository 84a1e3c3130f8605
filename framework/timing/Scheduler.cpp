/*
 * Keeps two lists that mirror the live timers for inspection; the timers count on their own and do
 * not read them. Schedules and actions add themselves when they start and remove themselves when
 * they stop. OnFrame clears out those that went away with their node and copies the current times.
 */
#include "framework/timing/Scheduler.h"

namespace jv {

void Scheduler::Add(Schedule& schedule) {
  scheduleList.push_back({schedule.name(), schedule.time, schedule.interval, schedule});
}

void Scheduler::Add(PFAction& action) {
  actionList.push_back({action.name(), action.time, action.duration, action});
}

void Scheduler::Remove(const Schedule& schedule) {
  // Matched by address, as several schedules on one node share its name.
  std::erase_if(scheduleList, [&](const ScheduleInfo& info) { return info.schedule.get() == &schedule; });
}

void Scheduler::Remove(const PFAction& action) {
  std::erase_if(actionList, [&](const ActionInfo& info) { return info.action.get() == &action; });
}

void Scheduler::MakeRoom(std::size_t schedules) {
  // Twice as many, so that a record whose schedule has gone, dropped only in the next frame, fits too.
  if (scheduleList.capacity() < schedules) scheduleList.reserve(2 * schedules);
}

void Scheduler::OnFrame() {
  // Must come before the loops below, which read through each reference without testing it.
  std::erase_if(scheduleList, [](const ScheduleInfo& info) { return !info.schedule; });
  std::erase_if(actionList, [](const ActionInfo& info) { return !info.action; });
  for (ScheduleInfo& info : scheduleList) {
    info.time = info.schedule->time;
    info.interval = info.schedule->interval;
  }
  for (ActionInfo& info : actionList) info.time = info.action->time;
}

}  // namespace jv
