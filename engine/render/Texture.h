#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace jv {

// A picture that can be drawn. Its pixels reach the graphics card when it is first drawn, so a run that draws
// nothing needs no card.
class Texture {
 public:
  // The baked picture textures/<path>, in the resolution that suits the screen.
  static std::shared_ptr<Texture> LoadResource(const std::string& path);
  // A texture whose pixels can be changed. One pixel is one canvas unit.
  static std::shared_ptr<Texture> Create(Bitmap pixels);
  static std::shared_ptr<Texture> Create(int width, int height) { return Create(Bitmap(width, height)); }

  Texture();
  ~Texture();

  // Its native size, in canvas units.
  Vec2 size() const { return mSize; }

  // A copy of the pixels.
  Bitmap ReadPixels() const;
  // For a created texture: the pixels, of which all rows, or these, are about to be changed.
  Bitmap& EditPixels() { return EditRows(0, mPixels.height); }
  Bitmap& EditRows(int first, int count);

 private:
  friend class Renderer;
  struct OnCard;

  // Brings the card's copy up to date. `blur` is a Gaussian's deviation in canvas units. None for a broken
  // file.
  void* Prepare(float blur) const;

  Vec2 mSize{0};
  std::string mFile;
  Bitmap mPixels;
  std::unique_ptr<OnCard> mOnCard;
};

}  // namespace jv
