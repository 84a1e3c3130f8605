#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "engine/scene/Component.h"
#include "framework/timing/Callbacks.h"

namespace jv {

// A function for a schedule that is not already a callback list.
template <class F>
concept StepFunction = std::is_invocable_v<F&, float> && !std::is_same_v<std::decay_t<F>, ED_Void_F>;

// A timer on the fixed step. It counts while its node is active and ends with the node. It first fires one
// step after the one on which it has counted its delay: a one-shot then removes itself, any other fires on
// every step. A schedule that has ended stays on its node, out of sight, for the node's next one-shot, so
// that a node that keeps waiting allocates nothing once it has waited as often at once as it ever does, or
// from the first when it has reserved that many.
class Schedule : public Component {
 public:
  Schedule();
  Schedule(const Schedule&) = delete;
  Schedule& operator=(const Schedule&) = delete;
  ~Schedule() override;

  // The callbacks get the seconds counted so far.
  static Schedule& ScheduleOnce(Node& target, ED_Void_F callback, float delay);
  // A function that fits in place allocates nothing on a node that has an ended schedule to spare.
  template <StepFunction F>
  static Schedule& ScheduleOnce(Node& target, F callback, float delay) {
    Schedule& schedule = Once(target, delay);
    schedule.step.Assign(std::move(callback));
    return schedule;
  }
  static Schedule& Schedule_(Node& target, ED_Void_F callback, float delay = 0);
  // Gives the target ended one-shots, each with room for a callback that fits in place, until it has `count`
  // to spare, so that it can wait that often at once without allocating. For a node that waits again and
  // again, from its OnCreate or OnStart.
  static void Reserve(Node& target, int count = 1);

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
  // A one-shot with no callback yet: an ended schedule of the target's, or else a new one.
  static Schedule& Once(Node& target, float delay);
  // Calls the visit with each schedule of the target that has not ended.
  template <class Visit>
  static void ForEachLive(const Node& target, Visit visit);
  void Fire();

  // How many schedules there are, ended ones too.
  static inline std::size_t sCount = 0;

  // Ended and removed from sight, waiting to be used again.
  bool mEnded = false;
  bool mFiring = false;
};

}  // namespace jv
