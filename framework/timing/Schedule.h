#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "framework/timing/Callbacks.h"

namespace jv {

// A timer on the fixed step. It counts while its node is active and ends with the node. It first fires one
// step after the one on which it has counted its delay: a one-shot then removes itself, any other fires on
// every step.
class Schedule : public Component {
 public:
  // The callbacks get the seconds counted so far.
  static Schedule& ScheduleOnce(Node& target, ED_Void_F callback, float delay);
  static Schedule& Schedule_(Node& target, ED_Void_F callback, float delay = 0);

  static void StopAllSchedule(Node& target);
  // A component bears its node's name, so this stops all of the target's schedules or none.
  static void StopScheduleByName(Node& target, std::string_view name);
  static void PauseAllSchedule(Node& target);
  // Resumes the target's schedules.
  static void ResumeAllAction(Node& target);
  static bool IsHaveSchedule(const Node& target, const Schedule* schedule);

  bool Run() const { return run; }
  // False stops the schedule and, unless `pauseDestroy` is cleared, removes it.
  void SetRun(bool value);

  void OnStart() override;
  void OnFixedStep() override;

  ED_Void_F step;
  float time = 0;
  float interval = 0;
  bool exeOnce = false;
  float delayTime = 0;
  // Seconds since the last firing.
  float subTime = 0;
  bool run = false;
  bool start = false;
  bool pauseDestroy = true;
  bool pause = false;

 private:
  void Fire();
};

}  // namespace jv
