#pragma once

#include <algorithm>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace jv {

// The phone's screen, in pixels from its lower left corner. On a desktop it is the area drawn inside the
// window.
class Screen {
 public:
  static int width() { return static_cast<int>(sSize.x); }
  static int height() { return static_cast<int>(sSize.y); }
  static Vec2 size() { return sSize; }
  // However it is shaped, a screen shows at least this many canvas units across and up, the units in which
  // drawings are measured; one of another shape shows more of them one way.
  static constexpr float kCanvasWidth = 768;
  static constexpr float kCanvasHeight = 1280;
  // The screen's pixels for each canvas unit, as its canvases are scaled.
  static float pixelsPerUnit() { return std::min(sSize.x / kCanvasWidth, sSize.y / kCanvasHeight); }
  // The part that no notch or system bar covers.
  static Rect safeArea() { return sSafeArea; }

  // Heard after the screen has changed its shape, as a desktop window's can: what was laid out for the old
  // one is laid out again.
  static inline Event<> onReshape;

  // The safe area becomes the whole screen.
  static void SetSize(int width, int height) {
    const Vec2 old = sSize;
    sSize = Vec2(width, height);
    sSafeArea = {Vec2(0), sSize};
    if (old.x * sSize.y != old.y * sSize.x) onReshape();
  }
  static void SetSafeArea(Rect area) { sSafeArea = area; }
  // A phone's screen is always full, and a desktop's window stays as it is.
  static void RequestFullScreen() {}

 private:
  static inline Vec2 sSize{1080, 1920};
  static inline Rect sSafeArea{Vec2(0), Vec2(1080, 1920)};
};

}  // namespace jv
