/*
 * Turns gestures into pointer events and runs frames after each one, so that the engine has
 * reacted before the next step.
 */
#include "tests/support/TouchTest.h"

#include "engine/host/Screen.h"
#include "engine/input/Pointer.h"

namespace jv {

TouchTest::TouchTest()
    : canvas(Make(R"({"name": "Canvas", "size": [768, 1280], "components":
                     {"Camera": {"orthographicSize": 640}, "Canvas": {}, "InputDispatcher": {}}})")) {
  Screen::SetSize(768, 1280);
}

void TouchTest::Down(const Node& node) {
  sPointer = Pointer::PositionOf(node);
  Pointer::Press(sPointer);
  RunFrames();
}

void TouchTest::DragTo(Vec2 pixel) {
  sPointer = pixel;
  Pointer::Move(sPointer);
  RunFrames();
}

void TouchTest::DragTo(const Node& node) { DragTo(Pointer::PositionOf(node)); }

// A release needs a position too, so it takes the one that the last Down or DragTo stored; call
// one of them first.
void TouchTest::Up() {
  Pointer::Release(sPointer);
  RunFrames();
}

void TouchTest::Tap(const Node& node) {
  Down(node);
  Up();
}

}  // namespace jv
