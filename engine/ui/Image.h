#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace jv {

// Fills its node's rectangle with a sprite, or without one with its colour.
class Image : public Graphic {
 public:
  // Sliced keeps the sprite's borders at their size. Filled does so too, and shows only `fillAmount` of the
  // picture, from the left.
  enum class Type { Simple, Sliced, Filled };

  Type type = Type::Simple;

  const SpritePtr& sprite() const { return mSprite; }
  void SetSprite(SpritePtr sprite) { mSprite = std::move(sprite); }
  float fillAmount() const { return mFillAmount; }
  void SetFillAmount(float amount);
  // Gives the node the sprite's own size.
  void SetNativeSize();

  void Read(ComponentFields& fields) override;
  void Draw(DrawList& list, const DrawState& state) override;

 private:
  Rect FilledPart(Rect rect) const;

  SpritePtr mSprite;
  float mFillAmount = 1;
};

}  // namespace jv
