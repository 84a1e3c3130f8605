#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace jv {

// Fills its node's rectangle with a sprite, or without one with its colour.
class Image : public Graphic {
 public:
  // Sliced keeps the sprite's borders at their size. Filled does so too, and shows only `fillAmount` of the
  // sprite, from the side that `fillOrigin` names.
  enum class Type { Simple, Sliced, Filled };
  enum class FillOrigin { Left, Right };

  Type type = Type::Simple;
  FillOrigin fillOrigin = FillOrigin::Left;

  const SpritePtr& sprite() const { return mSprite; }
  void SetSprite(SpritePtr sprite) { mSprite = std::move(sprite); }
  float fillAmount() const { return mFillAmount; }
  void SetFillAmount(float amount);
  // Gives the node the sprite's own size.
  void SetNativeSize();

  void Read(ComponentFields& fields) override;
  // While hidden it keeps its sprite's description alone, and lets the atlas page go: what a screen holds
  // of an atlas is then the pages of what it shows, not those of a building's stages but the one shown.
  void OnEnable() override { HoldPage(true); }
  void OnDisable() override { HoldPage(false); }
  void Draw(DrawList& list, const DrawState& state) override;

 private:
  Rect FilledPart(Rect rect) const;
  void HoldPage(bool hold);

  SpritePtr mSprite;
  float mFillAmount = 1;
};

}  // namespace jv
