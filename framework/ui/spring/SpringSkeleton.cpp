/*
 * Loads a set of spring bones with their colliders and drives them together. Read fills the lists,
 * OnStart lets every bone record its rest pose before any has moved, and OnAfterFrame passes the
 * same gravity, scales and colliders to each bone in turn.
 */
#include "framework/ui/spring/SpringSkeleton.h"

#include "engine/core/Noise.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace jv::Kw {
namespace {

const ComponentType<SpringSkeleton> kType("SpringSkeleton");

void ReadNode(ComponentFields& fields, std::string_view name, Ref<Node>& node) {
  fields.Read(name, node);
  if (!node) fields[name].Fail("is missing");
}

// RejectUnknown comes after the reads, so a new field of the collider needs its own Read above it.
// The same goes for ReadBone.
SpringCollider ReadCollider(ComponentFields fields) {
  SpringCollider collider;
  ReadNode(fields, "transform", collider.transform);
  fields.Read("Radius", collider.Radius);
  fields.RejectUnknown();
  return collider;
}

SpringBone ReadBone(ComponentFields fields) {
  SpringBone bone;
  ReadNode(fields, "transform", bone.transform);
  ReadNode(fields, "FixTransform", bone.FixTransform);
  fields.Read("Stiffness", bone.Stiffness);
  fields.Read("Radius", bone.Radius);
  fields.Read("Drag", bone.Drag);
  fields.Read("DynamicRatio", bone.DynamicRatio);
  fields.RejectUnknown();
  return bone;
}

}  // namespace

// Appends to both lists without clearing them, so it is meant to run once for each component.
void SpringSkeleton::Read(ComponentFields& fields) {
  fields.Read("Gravity", Gravity);
  fields.Read("RandomGravity", RandomGravity);
  fields.Read("RandomGravitySpeed", RandomGravitySpeed);
  fields.Read("StiffnessScale", StiffnessScale);
  fields.Read("DynamicRatio", DynamicRatio);
  fields.Read("DragScale", DragScale);
  for (const Field& item : fields["mSpringColliders"].Items())
    mSpringColliders.push_back(ReadCollider({item, node()}));
  for (const Field& item : fields["mSpringBones"].Items()) mSpringBones.push_back(ReadBone({item, node()}));
}

void SpringSkeleton::OnStart() {
  for (SpringBone& bone : mSpringBones) bone.Init();
}

void SpringSkeleton::OnAfterFrame() {
  // The noise is sampled along time alone, so all bones feel the same gust in a frame. At a speed
  // of 0 the sample stays the same.
  const float noise = PerlinNoise(static_cast<float>(Time::time()) * RandomGravitySpeed, 0);
  // Centred on 0.5: a noise of 0.75 adds a quarter of RandomGravity, and 0.25 takes a quarter
  // away.
  const Vec3 gravity = Gravity + RandomGravity * (noise - 0.5f);
  for (SpringBone& bone : mSpringBones) {
    bone.UpdateSpring(DynamicRatio, gravity, DragScale, StiffnessScale, mSpringColliders);
  }
}

void SpringSkeleton::OnDrawDebug() const {
  for (const SpringCollider& collider : mSpringColliders) collider.DrawDebug();
  for (const SpringBone& bone : mSpringBones) bone.DrawDebug();
}

}  // namespace jv::Kw
