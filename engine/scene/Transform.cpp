/*
 * Works out positions, sizes and matrices from the anchored fields, walking up through mParent on
 * each call. The setters solve the same equations backwards for the parent as it is at that
 * moment, so a later change to the parent moves or resizes the result. Since localToWorld also
 * asks for the parent's rectangle at every level, its cost grows faster than the depth.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace jv {

// With the anchors spanning a parent 200 wide, a size of 150 is stored as -50.
void Transform::SetSize(Vec2 size) { sizeDelta = size - ParentRect().size() * (anchorMax - anchorMin); }

void Transform::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
  sizeDelta = upperRight - lowerLeft;
  // Offsets of 10 and 50 with a pivot of 0.5 give a sizeDelta of 40 and a position of 30.
  anchoredPosition = lowerLeft + sizeDelta * pivot;
}

Vec3 Transform::localPosition() const { return {AnchorIn(ParentRect()) + anchoredPosition, z}; }

void Transform::SetLocalPosition(Vec3 position) {
  anchoredPosition = Vec2(position) - AnchorIn(ParentRect());
  z = position.z;
}

Vec3 Transform::position() const { return localToWorld()[3]; }

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(mParent ? TransformPoint(mParent->worldToLocal(), position) : position);
}

Quat Transform::rotation() const { return mParent ? mParent->rotation() * localRotation : localRotation; }

void Transform::SetRotation(Quat rotation) {
  localRotation = mParent ? glm::inverse(mParent->rotation()) * rotation : rotation;
}

// Multiplied axis by axis, leaving the rotations in between out of account.
Vec3 Transform::worldScale() const { return mParent ? mParent->worldScale() * localScale : localScale; }

Mat4 Transform::localToWorld() const {
  const Mat4 local = MatrixIn(ParentRect());
  return mParent ? mParent->localToWorld() * local : local;
}

Mat4 Transform::worldToLocal() const {
  // Built from its parts, because a node scaled to nothing has no inverse: there every point maps to its
  // origin.
  Mat4 shrink(1);
  for (int axis = 0; axis < 3; ++axis) shrink[axis][axis] = localScale[axis] != 0 ? 1 / localScale[axis] : 0;
  // A point is moved first, then turned back, then unscaled: the reverse of MatrixIn.
  const Mat4 local = glm::translate(shrink * glm::mat4_cast(glm::inverse(localRotation)), -localPosition());
  return mParent ? local * mParent->worldToLocal() : local;
}

Mat4 Transform::MatrixIn(const Rect& parent) const {
  Mat4 matrix = localRotation == kNoRotation ? Mat4(1) : glm::mat4_cast(localRotation);
  // Scaling the columns is the same as a scale matrix on the right, so the scale acts before the
  // rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
  matrix[3] = Vec4(AnchorIn(parent) + anchoredPosition, z, 1);
  return matrix;
}

Mat4 Transform::TurnedIn(const Rect& parent, const Mat4& parentToWorld) const {
  return parentToWorld * MatrixIn(parent);
}

Rect Transform::ParentRect() const { return mParent ? mParent->rect() : Rect{}; }

}  // namespace jv
