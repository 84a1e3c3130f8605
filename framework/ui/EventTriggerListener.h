#pragma once

#include "engine/input/PointerEvent.h"

namespace jv {

// Hands its node's pointer and drag events to whoever subscribes. A press that was cancelled still ends in
// OnUp.
class EventTriggerListener : public Component, public PointerHandler, public DragHandler {
 public:
  using VoidDelegate1 = Event<Node&, const PointerEvent&>;

  // The node's listener, which is added if it has none.
  static EventTriggerListener& Get(Node& node) { return node.GetOrAddComponent<EventTriggerListener>(); }
  static void Remove(Node& node);
  static void Remove(Component& graphic) { Remove(graphic.node()); }

  VoidDelegate1 OnClick;
  VoidDelegate1 OnDown;
  VoidDelegate1 OnEnter;
  VoidDelegate1 OnExit;
  VoidDelegate1 OnUp;
  VoidDelegate1 OnDragging;
  VoidDelegate1 OnBeginDragging;
  VoidDelegate1 OnEndDragging;
  VoidDelegate1 OnInitializePotentialDragging;
  // Raised after OnClick, for handlers that need no arguments.
  Event<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override { OnDown(node(), event); }
  void OnPointerEnter(const PointerEvent& event) override { OnEnter(node(), event); }
  void OnPointerExit(const PointerEvent& event) override { OnExit(node(), event); }
  void OnPointerUp(const PointerEvent& event) override { OnUp(node(), event); }
  void OnDrag(const PointerEvent& event) override { OnDragging(node(), event); }
  void OnBeginDrag(const PointerEvent& event) override { OnBeginDragging(node(), event); }
  void OnEndDrag(const PointerEvent& event) override { OnEndDragging(node(), event); }
  void OnInitializePotentialDrag(const PointerEvent& event) override {
    OnInitializePotentialDragging(node(), event);
  }
};

}  // namespace jv
