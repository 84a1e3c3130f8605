#pragma once

#include "engine/core/Math.h"

namespace jv {

// Where a node is, and the rectangle that it spans, in its parent's space. The rectangle is anchored to
// fractions of the parent's rectangle, so it follows when that changes. Nothing is cached: the fields may be
// written freely.
class Transform {
 public:
  // From the anchors to the pivot.
  Vec2 anchoredPosition{0};
  float z = 0;
  Vec3 localScale{1};
  Quat localRotation = kNoRotation;
  // Added to the span of the anchors: with both anchors in one point it is the size.
  Vec2 sizeDelta{0};
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};

  // The rectangle in the node's own space, whose origin is the pivot.
  Rect rect() const { return RectIn(ParentRect()); }
  void SetSize(Vec2 size);
  // Places the rectangle's lower left and upper right corners relative to the anchors.
  void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);

  // The pivot in the parent's space.
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 position);

  // In the world.
  Vec3 position() const;
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(Quat rotation);
  Vec3 worldScale() const;
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;

  // For traversals down the tree, which already know the parent's rectangle. Written here, since a traversal
  // calls them for every node.
  Rect RectIn(const Rect& parent) const {
    const Vec2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size * (1.0f - pivot)};
  }
  Mat4 MatrixIn(const Rect& parent) const;
  // The same as parentToWorld * MatrixIn(parent), and quicker for a node that is not turned: with the whole
  // product, TweenedNodes at 1,000 and 10,000 nodes takes 1.18 times as long (January 2027).
  Mat4 MatrixIn(const Rect& parent, const Mat4& parentToWorld) const {
    if (localRotation != kNoRotation) return TurnedIn(parent, parentToWorld);
    // The columns of a product with a matrix that only scales and moves, summed in the product's own order.
    // Most nodes are neither scaled nor lifted, which spares those terms.
    const Vec2 origin = AnchorIn(parent) + anchoredPosition;
    Mat4 matrix = parentToWorld;
    if (localScale != Vec3(1)) {
      for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    }
    Vec4 position = parentToWorld[0] * origin.x + parentToWorld[1] * origin.y;
    if (z != 0) position += parentToWorld[2] * z;
    matrix[3] = position + parentToWorld[3];
    return matrix;
  }

 private:
  friend class Node;

  Rect ParentRect() const;
  Mat4 TurnedIn(const Rect& parent, const Mat4& parentToWorld) const;
  Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }

  const Transform* mParent = nullptr;
};

}  // namespace jv
