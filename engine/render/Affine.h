#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace jv {

// A map of the plane: where the two axes and the origin go.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  // What the matrix does to the plane z = 0, seen along the z axis.
  static Affine Of(const Mat4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }
  static Affine Placed(Vec2 position, float degrees, Vec2 scale) {
    const float angle = degrees * 0.017453293f;
    const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
  }

  Vec2 operator()(Vec2 point) const { return x * point.x + y * point.y + origin; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }
  float determinant() const { return x.x * y.y - x.y * y.x; }
  // The point that is mapped to this one. The determinant must not be 0.
  Vec2 Inverse(Vec2 point) const {
    const Vec2 offset = point - origin;
    return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / determinant();
  }
  // The smallest upright rectangle round the mapped one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.center());
    const Vec2 reach = (glm::abs(x * rect.size().x) + glm::abs(y * rect.size().y)) * 0.5f;
    return {centre - reach, centre + reach};
  }
};

}  // namespace jv
