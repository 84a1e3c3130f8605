#pragma once

#include "engine/render/DrawList.h"

namespace jv {

class Camera;
class Node;

// The world as a camera sees it. Nodes are drawn in tree order, and a canvas of a higher order after all of a
// lower.
class View {
 public:
  View(const Camera& camera, Vec2 targetSize) : mCamera(camera), mTargetSize(targetSize) {}

  // Replaces the list's contents.
  void Draw(DrawList& list) const;
  // The topmost node that takes hits at this point, in pixels from the lower left corner.
  Node* HitTest(Vec2 point) const;

 private:
  const Camera& mCamera;
  Vec2 mTargetSize;
};

}  // namespace jv
