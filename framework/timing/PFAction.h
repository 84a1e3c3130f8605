#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "framework/timing/Callbacks.h"

namespace jv {

// Calls `step` on every fixed step with a time that runs from 0 towards 1 over the duration; no last call
// with exactly 1 is promised. One step later it removes itself and calls `overCall`. It counts while its node
// is active and ends with the node.
class PFAction : public Component {
 public:
  static PFAction& RunAction(Node& target, ED_Void_F callback, float duration, float delay = 0);

  // A stopped action does not call `overCall`.
  static void StopAllAction(Node& target);
  // A component bears its node's name, so this stops all of the target's actions or none.
  static void StopActionByName(Node& target, std::string_view name);
  static void PauseAllAction(Node& target);
  static void ResumeAllAction(Node& target);

  bool Run() const { return run; }
  // False stops and removes the action.
  void SetRun(bool value);

  void OnStart() override;
  void OnFixedStep() override;

  float time = 0;
  float duration = 1;
  float delayTime = 0;
  ED_Void_F step;
  ED_Void overCall;
  bool run = false;
  // Seconds of the delay counted so far.
  float calcDelay = 0;
  bool pause = false;
};

}  // namespace jv
