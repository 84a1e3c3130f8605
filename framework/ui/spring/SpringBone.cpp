/*
 * Simulates the tip of a bone as a free point on a sphere round its joint, and turns the bone
 * towards it. Init records the rest pose and must run before UpdateSpring. Velocity is not stored:
 * it is the difference between the last two tip positions, so both must move on together.
 */
#include "framework/ui/spring/SpringBone.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/core/Vectors.h"
#include "engine/render/DebugDraw.h"

namespace jv::Kw {
namespace {

constexpr Color kYellow{1, 1, 0};
constexpr Color kGreen{0, 1, 0};
constexpr float kJointSize = 0.03f;

// The point moved straight towards or away from the centre, to this distance.
Vec3 AtDistance(Vec3 point, Vec3 centre, float distance) {
  return centre + Normalized(point - centre) * distance;
}

void DrawBall(Vec3 centre, float radius, Color color) {
  DebugDraw::Sphere(centre, radius, color);
  DebugDraw::WireSphere(centre, radius, color);
}

}  // namespace

void SpringCollider::DrawDebug() const {
  if (transform) DrawBall(transform->transform.position(), Radius, kGreen);
}

void SpringBone::Init() {
  const Transform& bone = transform->transform;
  const Transform& tip = FixTransform->transform;
  mInitialLocalRotation = bone.localRotation;
  mInitialLocalRecover = Normalized(tip.localPosition());
  mInitialSpringLength = glm::distance(bone.position(), tip.position());
  mCurrReferencePos = mPrevReferencePos = tip.position();
}

void SpringBone::UpdateSpring(float dynamicRatio, Vec3 gravity, float dragScale, float StiffnessScale,
                              const std::vector<SpringCollider>& colliders) {
  const float ratio = DynamicRatio * dynamicRatio;
  // Leaves the pose and the stored tip positions untouched.
  if (ratio <= 0 || !transform) return;
  Transform& bone = transform->transform;
  // Back to the rest pose before the world rotation is read, or the swing of the last frame would
  // be added to this one.
  bone.localRotation = mInitialLocalRotation;
  const Vec3 joint = bone.position();
  const Quat rest = bone.rotation();
  const Vec3 aim = rest * mInitialLocalRecover;

  const Vec3 velocity = mCurrReferencePos - mPrevReferencePos;
  // With a Drag of 1 and a dragScale of 0.4, the tip keeps 0.6 of its velocity.
  const Vec3 force = gravity - velocity * Drag * dragScale + aim * Stiffness * StiffnessScale;
  Vec3 tip = AtDistance(mCurrReferencePos + velocity + force, joint, mInitialSpringLength);
  for (const SpringCollider& collider : colliders) {
    if (!collider.transform) continue;
    const Vec3 centre = collider.transform->transform.position();
    const float reach = Radius + collider.Radius;
    // Pushed out to the surface, then brought back to the bone's length, which therefore holds
    // after every collider.
    if (SquaredLength(tip - centre) < reach * reach)
      tip = AtDistance(AtDistance(tip, centre, reach), joint, mInitialSpringLength);
  }
  mPrevReferencePos = std::exchange(mCurrReferencePos, tip);

  const Quat swung = Quat(aim, tip - joint) * rest;
  // A ratio of 0.5 turns the bone halfway, while the simulated tip keeps its full swing. Above 1
  // the turn would overshoot the tip.
  bone.SetRotation(glm::normalize(glm::slerp(rest, swung, std::min(ratio, 1.0f))));
}

void SpringBone::DrawDebug() const {
  if (!transform) return;
  const Vec3 joint = transform->transform.position();
  DrawBall(mCurrReferencePos, Radius, kYellow);
  DebugDraw::Cube(joint, kJointSize, kBlack);
  DebugDraw::Line(joint, mCurrReferencePos, kBlack);
}

}  // namespace jv::Kw
