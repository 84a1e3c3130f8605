/*
 * Drives a callback over time as a component on the target node. RunAction fills in the fields,
 * OnStart puts a record into the Scheduler, and OnFixedStep counts the delay and then the
 * normalised time. SetRun(false) is the one way out, for a finished action as for a stopped one.
 */
#include "framework/timing/PFAction.h"

#include <limits>

#include "engine/core/Faults.h"
#include "engine/core/Time.h"
#include "framework/timing/Scheduler.h"

namespace jv {

PFAction& PFAction::RunAction(Node& target, ED_Void_F callback, float duration, float delay) {
  // OnStart reads `run` and, for its record, `duration`, so the fields must be set before it runs.
  PFAction& action = target.AddComponent<PFAction>();
  action.step = std::move(callback);
  action.duration = duration;
  action.delayTime = delay;
  action.run = true;
  return action;
}

void PFAction::StopAllAction(Node& target) {
  for (PFAction* action : target.GetComponents<PFAction>()) action->SetRun(false);
}

void PFAction::StopActionByName(Node& target, std::string_view name) {
  if (target.name == name) StopAllAction(target);
}

void PFAction::PauseAllAction(Node& target) {
  for (PFAction* action : target.GetComponents<PFAction>()) action->pause = true;
}

void PFAction::ResumeAllAction(Node& target) {
  for (PFAction* action : target.GetComponents<PFAction>()) action->pause = false;
}

void PFAction::SetRun(bool value) {
  run = value;
  if (run) return;
  // The instance is empty once a Scheduler has been destroyed and none is left.
  if (const Ref<Scheduler> scheduler = Scheduler::Instance()) scheduler->Remove(*this);
  Destroy();
}

void PFAction::OnStart() {
  if (const Ref<Scheduler> scheduler = Scheduler::Instance(); scheduler && run) scheduler->Add(*this);
}

void PFAction::OnFixedStep() {
  if (!run || pause) return;
  // With a delay of 0.05 and steps of 0.02, three steps go by here and the fourth makes the first
  // call, with time 0.
  if (calcDelay < delayTime) {
    calcDelay += Time::fixedDeltaTime;
    return;
  }
  if (time <= 1) {
    // Guarded here, or an action whose step throws would never end.
    Faults::Guard(this, [this] { step(time); });
  } else {
    time = 0;
    SetRun(false);
    overCall();
  }
  // A duration of 0.05 with steps of 0.02 adds 0.4 each time: calls with 0, 0.4 and 0.8, then the
  // end at 1.2. A duration of zero gives one call with 0 and ends on the next step.
  time += duration > 0 ? Time::fixedDeltaTime / duration : std::numeric_limits<float>::infinity();
}

}  // namespace jv
