#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/timing/MonoSingleton.h"
#include "framework/timing/PFAction.h"
#include "framework/timing/Schedule.h"

namespace jv {

struct ScheduleInfo {
  std::string targetName;
  float time = 0;
  float interval = 0;
  Ref<Schedule> schedule;
};

struct ActionInfo {
  std::string targetName;
  float time = 0;
  float duration = 0;
  Ref<PFAction> action;
};

// A record of every running schedule and action, for a developer to inspect. Every frame it refreshes the
// records and drops those whose component is gone.
class Scheduler : public MonoSingleton<Scheduler> {
 public:
  static constexpr const char* kClassName = "Scheduler";

  void Add(Schedule& schedule);
  void Add(PFAction& action);
  void Remove(const Schedule& schedule);
  void Remove(const PFAction& action);
  // Keeps room for a record of each of that many schedules, so that a schedule allocates nothing as it
  // starts.
  void MakeRoom(std::size_t schedules);

  void OnFrame() override;

  std::vector<ScheduleInfo> scheduleList;
  std::vector<ActionInfo> actionList;
};

}  // namespace jv
