#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace jv {

// What a node inherits from those above it, on a traversal down the tree. Pixels count from the upper left
// corner.
struct DrawState {
  Affine worldToPixels;
  Mat4 localToWorld{1};
  // The node's own rectangle, in its own space.
  Rect rect;
  // In pixels.
  Rect clip;
  // The size of the canvas's unit, however the nodes below it are scaled.
  float pixelsPerUnit = 1;
  float alpha = 1;
  int order = 0;

  Affine localToPixels() const { return worldToPixels * Affine::Of(localToWorld); }
};

// A component that is drawn, or that changes how its node and those below it are drawn and hit.
class Visual : public Component {
 public:
  virtual void Modify(DrawState& /*state*/) const {}
  // It must not change the tree.
  virtual void Draw(DrawList& /*list*/, const DrawState& /*state*/) {}
  // Whether a pointer inside the node's rectangle hits it.
  virtual bool takesHits() const { return false; }

  Visual* AsVisual() final { return this; }
};

}  // namespace jv
