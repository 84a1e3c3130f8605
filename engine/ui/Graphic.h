#pragma once

#include "engine/render/Visual.h"

namespace jv {

// Something drawn, with a colour that tints it. It takes pointer hits over its node's rectangle only if told
// to.
class Graphic : public Visual {
 public:
  Color color() const { return mColor; }
  void SetColor(Color color) { mColor = color; }
  float alpha() const { return mColor.a; }
  void SetAlpha(float alpha) { mColor.a = alpha; }

  bool takesHits() const final { return mTakesHits; }
  void SetTakesHits(bool takesHits) { mTakesHits = takesHits; }

  void Read(ComponentFields& fields) override;

 protected:
  // The colour under the canvas groups above it.
  Color ColorIn(const DrawState& state) const { return mColor.WithAlpha(mColor.a * state.alpha); }
  // Gives a node that has one anchor point and no size this one.
  void DefaultToSize(Vec2 size);
  // Tells the list that an opaque fill of the rectangle is about to be drawn, so that what it hides can be
  // left out. Only an upright one hides whole pixels.
  static void Cover(DrawList& list, const Affine& toPixels, const Rect& clip, const Rect& rect);

 private:
  Color mColor;
  bool mTakesHits = false;
};

}  // namespace jv
