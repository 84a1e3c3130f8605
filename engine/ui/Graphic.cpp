#include "engine/ui/Graphic.h"

#include "engine/scene/ComponentType.h"

namespace jv {

void Graphic::Read(ComponentFields& fields) {
  fields.Read("color", mColor);
  fields.Read("hit", mTakesHits);
}

void Graphic::DefaultToSize(Vec2 size) {
  Transform& place = transform();
  if (place.sizeDelta == Vec2(0) && place.anchorMin == place.anchorMax) place.sizeDelta = size;
}

void Graphic::Cover(DrawList& list, const Affine& toPixels, const Rect& clip, const Rect& rect) {
  if (toPixels.x.y != 0 || toPixels.y.x != 0 || rect.empty()) return;
  // Upright, so that its size in pixels is its own scaled on each axis.
  if (!list.MayCover(glm::abs(Vec2(toPixels.x.x, toPixels.y.y) * rect.size()))) return;
  list.Cover(toPixels.Bounds(rect).Intersection(clip));
}

}  // namespace jv
