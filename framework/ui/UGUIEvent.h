#pragma once

#include "engine/input/PointerEvent.h"

namespace jv {

// Hands its node's events of the left button, or of a finger, to whoever subscribes. A release is also a
// click unless a drag came before it or the press was cancelled.
class UGUIEvent : public Component, public PointerHandler, public DragHandler {
 public:
  Event<const PointerEvent&> onBeginDrag;
  Event<const PointerEvent&> onDrag;
  Event<const PointerEvent&> onEndDrag;
  Event<const PointerEvent&> onClick;
  Event<const PointerEvent&> onPointerDown;
  Event<const PointerEvent&> onPointerUp;
  Event<const PointerEvent&, UGUIEvent&> onPointerDownWithSender;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  bool mIsMoved = false;
};

}  // namespace jv
