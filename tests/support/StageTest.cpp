/*
 * Builds the stage that the tests share: the canvas node first, then the screen size, then a
 * sprite that is drawn here and written out as an encoded picture with its two descriptions.
 */
#include "tests/support/StageTest.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace jv {

StageTest::StageTest()
    : canvas(Make(R"({"name": "Canvas", "size": [200, 200],
                      "components": {"Camera": {"orthographicSize": 100}, "Canvas": {}, "InputDispatcher": {}}})")) {
  Screen::SetSize(kSide, kSide);
  Bitmap frame(30, 30, kRedPixel);
  // The index walks the 10 by 10 middle row by row: i = 37 paints (17, 13) and i = 99 ends at (19,
  // 19).
  for (int i = 0; i < 100; ++i) frame.At(10 + i % 10, 10 + i / 10) = kGreenPixel;
  WriteAsset("textures/UI/test-0.third.png", frame.EncodePng());
  WriteAsset("textures/UI/test-0.json", R"({"size": [30, 30]})");
  WriteAsset(
      "textures/UI/test.atlas.json",
      R"({"frame": {"page": 0, "uv": [0, 0, 1, 1], "kept": [0, 0, 1, 1], "size": [30, 30], "slice": [10, 10, 10, 10]}})");
}

Bitmap StageTest::Shot() { return Renderer::Snapshot(*Camera::Main(), kSide, kSide); }

}  // namespace jv
