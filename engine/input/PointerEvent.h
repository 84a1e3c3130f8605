#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace jv {

// A finger counts as the left button.
enum class PointerButton { Left, Right, Middle };

struct PointerEvent {
  // In screen pixels from the lower left corner, and since the last event.
  Vec2 position{0};
  Vec2 delta{0};
  PointerButton button = PointerButton::Left;
  // The graphic that is under the pointer now.
  Ref<Node> hovered;
  // The node whose handlers received the press.
  Ref<Node> pressed;
  // The release ends a press that was cancelled: the finger lifted while input was off, or focus was lost.
  bool cancelled = false;
};

// For components. An event goes to the nearest node, from the hit graphic upwards, that has an enabled one.
class PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // To what was pressed, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // After the release, if that is over what was pressed and there was no drag.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PointerHandler() = default;
};

// For components. The nearest one at the press gets the whole drag, which begins after about 10 pixels.
class DragHandler {
 public:
  // At the press.
  virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  // After the release.
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace jv
