#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace jv {

// An image that can be drawn. In a window the files loaded are uploaded to the GPU in turn, within a budget
// of pixels a frame, so that a panel's textures are there by the time it slides in; each is decoded on
// another thread in time for its upload, one ahead of the texture being uploaded, as a decoded image waits in
// memory until it has gone. One that is drawn sooner is waited for, or decoded then. With no window nothing
// is decoded until it is drawn.
class Texture {
 public:
  // The baked image textures/<path>, in the resolution that suits the screen.
  static std::shared_ptr<Texture> LoadResource(const std::string& path);
  // A texture whose pixels can be changed. One pixel is one canvas unit. In a window it is uploaded to the
  // GPU within the budget of each frame from the start, until it is first drawn.
  static std::shared_ptr<Texture> Create(Bitmap pixels);
  static std::shared_ptr<Texture> Create(int width, int height) { return Create(Bitmap(width, height)); }
  // The same for a white texture, of which only the opacity is kept and changed.
  static std::shared_ptr<Texture> Create(AlphaBitmap alpha);
  // A texture whose pixels will all come at once from ReplaceWithFrame, as a video's frames do. It holds no
  // pixels of its own until then, rather than a blank frame that the first would replace.
  static std::shared_ptr<Texture> CreateForFrames(int width, int height);

  Texture();
  ~Texture();

  // Its native size, in canvas units.
  Vec2 size() const { return mSize; }

  // Whether it is known to hide all that lies under it: a baked texture says so in its description, a created
  // one is while all the pixels that it was made with, or last given all at once as opaque, are opaque and
  // none has been edited otherwise.
  bool opaque() const { return mOpaque; }

  // A copy of the pixels.
  Bitmap ReadPixels() const;
  // For a created texture: the pixels, of which all rows, or these, are about to be changed.
  Bitmap& EditPixels() { return EditRows(0, mPixels.height); }
  Bitmap& EditRows(int first, int count);
  // For a texture created white: its opacity, of which these rows are about to be changed.
  AlphaBitmap& EditAlphaRows(int first, int count);
  // For a texture created white: makes it taller, keeping its rows and adding clear ones below them. The
  // GPU's copy is made anew at that size, with the rows that it had sent again when it is next drawn; a row
  // added reaches the GPU once it is edited, so that growing sends no more than was there.
  void GrowAlpha(int height);
  // For a texture for frames: replaces all its pixels with this frame of its size. In a window the planes go
  // straight to the GPU, which converts them to RGB as it draws, and the texture keeps no copy of them.
  // Without one it keeps them converted to RGBA.
  void ReplaceWithFrame(const YuvPlanes& frame);

 private:
  friend class Renderer;
  struct OnGpu;

  static void SendWhenCreated(const std::shared_ptr<Texture>& texture);
  void MarkStale(int first, int count);
  // Sends the GPU the next stale rows of a created or decoded texture, up to about so many pixels.
  void UploadSome(int mostPixels) const;
  // Brings the GPU's copy up to date. `blur` is a Gaussian's deviation in canvas units. None for a broken
  // file.
  void* Prepare(float blur) const;

  // Once a frame: uploads to the GPU the next rows, within the budget, of a texture that has been decoded, if
  // there is one, and starts decoding the next in line.
  static void UploadAhead();

  Vec2 mSize{0};
  bool mOpaque = false;
  std::string mFile;
  Bitmap mPixels;
  AlphaBitmap mAlpha;
  std::unique_ptr<OnGpu> mOnGpu;
};

}  // namespace jv
