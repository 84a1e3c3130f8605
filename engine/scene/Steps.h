#pragma once

#include "engine/scene/Component.h"

namespace jv {

// Calls the components' steps, in the order in which the components were added. Each round first starts those
// that have not started; a component added during a round waits for the next.
class Steps {
 public:
  static void Add(Component& component, StepSet steps);
  // Starts it again before its next step, like a component added now, though it keeps its place in the order.
  static void Restart(Component& component);

  static void Start();
  static void FixedStep();
  static void Frame();
  static void AfterFrame();

 private:
  static void Run(std::vector<Ref<Component>>& components, void (Component::*step)());
};

}  // namespace jv
