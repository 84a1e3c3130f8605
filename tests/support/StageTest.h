#pragma once

#include "engine/render/Bitmap.h"
#include "tests/support/EngineTest.h"

namespace jv {

inline constexpr Pixel kBlackPixel{0, 0, 0, 255};
inline constexpr Pixel kWhitePixel{255, 255, 255, 255};
inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kGreenPixel{0, 255, 0, 255};

// A black screen of 200 by 200 pixels with input on and a canvas whose unit is one pixel. The sprite
// "test/frame" is 30 units square: green, within a red border of 10.
class StageTest : public EngineTest {
 protected:
  static constexpr int kSide = 200;

  StageTest();

  // Instantiates a template written in the test on the canvas.
  Node& Put(const std::string& json) { return Make(json, &canvas); }
  // The screen pixel of a point on the canvas.
  static Vec2 At(float x, float y) { return Vec2(x, y) + kSide / 2.0f; }

  static Bitmap Shot();
  // The pixel at a point on the canvas.
  static Pixel PixelAt(const Bitmap& shot, int x, int y) { return shot.At(kSide / 2 + x, kSide / 2 - 1 - y); }

  Node& canvas;
};

}  // namespace jv
