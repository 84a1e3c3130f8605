#pragma once

#include "engine/core/Color.h"
#include "engine/render/Affine.h"
#include "engine/scene/Component.h"

namespace jv {

// Looks at the world along the z axis from its node, with no perspective.
class Camera : public Component {
 public:
  // Half the height of the view, in world units.
  float orthographicSize = 5;
  Color background = kBlack;

  // The one that the screen shows: the oldest that is active. None in a scene without one.
  static Camera* Main();

  // From fractions of the view, or from screen pixels; both count from the lower left corner.
  Vec3 ViewportToWorld(Vec2 fractions) const;
  Vec3 ScreenToWorld(Vec2 pixels) const;
  Vec2 WorldToScreen(Vec3 point) const;
  // To the pixels of a render target of this size, from its upper left corner.
  Affine WorldToPixels(Vec2 targetSize) const;

  void Read(ComponentFields& fields) override;
  void OnCreate() override;
};

}  // namespace jv
