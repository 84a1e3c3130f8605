/*
 * Reads what graphics share in their templates, and does the rarer part of sizing and covering.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/ComponentType.h"

namespace jv {

void Graphic::Read(ComponentFields& fields) {
  fields.Read("color", mColor);
  fields.Read("hit", mTakesHits);
}

void Graphic::DefaultToSize(Vec2 size) {
  Transform& place = transform();
  // A size set on one axis counts as set: (0, 50) stays.
  if (place.sizeDelta == Vec2(0) && place.anchorMin == place.anchorMax) place.sizeDelta = size;
}

void Graphic::CoverUpright(DrawList& list, const Affine& toPixels, const Rect& clip, const Rect& rect) {
  if (!rect.empty()) list.Cover(toPixels.Bounds(rect).Intersection(clip));
}

}  // namespace jv
