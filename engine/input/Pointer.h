#pragma once

#include <cstdint>

#include "engine/input/PointerEvent.h"

namespace jv {

// The mouse and the fingers. The host reports what they do, and the next frame turns that into events for the
// nodes. Positions are screen pixels from the lower left corner.
class Pointer {
 public:
  // A finger's number; the mouse has its own.
  using Id = std::int64_t;
  static constexpr Id kMouse = -1;

  // When false, a press is ignored while another lasts.
  static inline bool multiTouchEnabled = true;

  static void Press(Vec2 position, PointerButton button = PointerButton::Left, Id id = kMouse);
  static void Move(Vec2 position, Id id = kMouse);
  static void Release(Vec2 position, PointerButton button = PointerButton::Left, Id id = kMouse);

  // The node of the topmost graphic that takes hits there, whether or not input is on.
  static Node* HitTest(Vec2 position);
  // Where a node's middle is on the screen. Throws if the scene has no camera.
  static Vec2 PositionOf(const Node& node);
  // The node that received the latest press, if any did.
  static Ref<Node> lastPressed();

  static void Dispatch();
  // Ends every press, with a cancelled release.
  static void CancelPresses();
};

}  // namespace jv
