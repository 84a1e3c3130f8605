#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace jv {

class Camera;
class Texture;

// Draws the world on the GPU.
class Renderer {
 public:
  // Draws the main camera's view in the window, with the screen's upper left corner at this pixel, over the
  // surround, if there is one: a texture tiled from the window's middle, pixel for pixel.
  static void Present(Vec2 corner, const Texture* surround = nullptr);
  // One rendering of the camera into a texture of this size, read back. It needs no window.
  static Bitmap Snapshot(const Camera& camera, int width, int height);

  // For a program with no display that times its frames as a window would show them: Present draws into a
  // hidden render target of the screen's size. Call it before anything is drawn.
  static void OpenOffscreen();
  // Waits until the GPU has drawn all that it was given.
  static void Finish();
  // Has the graphics driver make ahead what it needs to draw plain colours, which it would otherwise make, at
  // the cost of a frame, when the first one is drawn. Nothing is seen.
  static void PrepareForPlainColours();

 private:
  static void Draw(const Camera& camera, Vec2 corner, Vec2 size);
  static void DrawSurround(const Texture& surround, Vec2 corner);
};

}  // namespace jv
