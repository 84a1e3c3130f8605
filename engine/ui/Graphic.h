#pragma once

#include "engine/render/DrawList.h"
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
  static void Cover(DrawList& list, const Affine& toPixels, const Rect& clip, const Rect& rect) {
    // Upright, so that its size in pixels is its own scaled on each axis. Most fills are too small to hide
    // anything, and leave here.
    const bool upright = toPixels.x.y == 0 && toPixels.y.x == 0;
    if (upright && list.MayCover(glm::abs(Vec2(toPixels.x.x, toPixels.y.y) * rect.size()))) {
      CoverUpright(list, toPixels, clip, rect);
    }
  }

 private:
  // The rest of Cover, for a fill that may hide something.
  static void CoverUpright(DrawList& list, const Affine& toPixels, const Rect& clip, const Rect& rect);

  Color mColor;
  bool mTakesHits = false;
};

}  // namespace jv
