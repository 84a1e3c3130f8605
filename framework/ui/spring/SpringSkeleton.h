#pragma once

#include "engine/render/DebugDraw.h"
#include "framework/ui/spring/SpringBone.h"

namespace jv::Kw {

// Lets chains of nodes, such as hair and tails, swing after the motion of what carries them. It takes the
// pose of rest at its start, and moves the bones after every frame's animation. Reads all its fields; each
// bone and collider is an object with the public fields of its class.
class SpringSkeleton : public Component, public DebugDrawable {
 public:
  void Read(ComponentFields& fields) override;
  void OnStart() override;
  void OnAfterFrame() override;
  void OnDrawDebug() const override;

  // In world units, each frame.
  Vec3 Gravity{0, -0.0001f, 0};
  // The span of a wandering force that is added to it.
  Vec3 RandomGravity{0};
  float RandomGravitySpeed = 1;
  // Factors on the settings of every bone.
  float StiffnessScale = 0.01f;
  float DynamicRatio = 1;
  float DragScale = 0.4f;
  std::vector<SpringCollider> mSpringColliders;
  // They move in this order, so a parent belongs before its child.
  std::vector<SpringBone> mSpringBones;
};

}  // namespace jv::Kw
