/*
 * Passes pointer events on together with their node; Remove does nothing on a node that has no
 * listener.
 */
#include "framework/ui/EventTriggerListener.h"

#include "engine/scene/ComponentType.h"

namespace jv {

const ComponentType<EventTriggerListener> kType("EventTriggerListener");

void EventTriggerListener::Remove(Node& node) {
  if (auto* listener = node.GetComponent<EventTriggerListener>()) listener->Destroy();
}

void EventTriggerListener::OnPointerClick(const PointerEvent& event) {
  OnClick(node(), event);
  onClick();
}

}  // namespace jv
