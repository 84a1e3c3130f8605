#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace jv {

// Of length 1; the zero vector stays as it is.
template <class Vector>
Vector Normalized(Vector vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : Vector(0);
}

template <class Vector>
float SquaredLength(Vector vector) {
  return glm::dot(vector, vector);
}

// The share t of the way from a to b, and never beyond either.
template <class T>
T Lerp(T a, T b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Positive when b points to the left of a.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The direction turned a quarter counter-clockwise.
inline Vec2 LeftNormal(Vec2 direction) { return {-direction.y, direction.x}; }

}  // namespace jv
