#pragma once

#include "engine/core/Math.h"
#include "tests/support/SoundTest.h"

namespace jv {

// A SoundTest with a camera, input, and a canvas whose 768 by 1280 units are the screen's pixels. The
// gestures are real pointer events, and each takes a frame.
class TouchTest : public SoundTest {
 protected:
  TouchTest();

  static void Down(const Node& node);
  static void DragTo(Vec2 pixel);
  static void DragTo(const Node& node);
  static void Up();
  static void Tap(const Node& node);

  Node& canvas;

 private:
  static inline Vec2 sPointer{0};
};

}  // namespace jv
