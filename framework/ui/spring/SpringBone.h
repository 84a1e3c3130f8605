#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace jv::Kw {

// A sphere round a node, which the tips of spring bones stay out of. Radii are in world units.
struct SpringCollider {
  void DrawDebug() const;

  float Radius = 0;
  Ref<Node> transform;
};

// A node that swings after its tip; see SpringSkeleton. Its unit of time is the frame. It does nothing once
// its node is gone.
class SpringBone {
 public:
  // Takes the present pose as the one of rest.
  void Init();
  void UpdateSpring(float dynamicRatio, Vec3 gravity, float dragScale, float StiffnessScale,
                    const std::vector<SpringCollider>& colliders);
  void DrawDebug() const;

  // The tip, a child of the node that turns.
  Ref<Node> FixTransform;
  Ref<Node> transform;
  float Stiffness = 1;
  // Of the tip, against the colliders.
  float Radius = 0.05f;
  float Drag = 1;
  // How far it turns towards the swinging tip. At 0 it keeps the pose that it is given.
  float DynamicRatio = 1;

 private:
  Quat mInitialLocalRotation = kNoRotation;
  // The direction to the tip, in the bone's space.
  Vec3 mInitialLocalRecover{0};
  // The swinging tip in the world, now and a frame ago.
  Vec3 mCurrReferencePos{0};
  Vec3 mPrevReferencePos{0};
  float mInitialSpringLength = 0;
};

}  // namespace jv::Kw
