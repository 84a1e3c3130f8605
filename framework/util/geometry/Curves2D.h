#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace jv {

// KwUtils' curves. Each is sampled in `precision` steps, at least one, with both of its ends.
namespace KwUtils {

// One control point gives that point, and none give nothing.
std::vector<Vec2> BezierCurve(int precision, const std::vector<Vec2>& points);
std::vector<Vec2> BezierCurveWithArray(int precision, const std::vector<Vec2>& points);

// Replaces each corner by a curve, in the plane z = 0. With a `range` of 1 it reaches the middles of the
// two edges; with `cornerEquidistance` it reaches along both only as far as along the shorter.
std::vector<Vec3> SmoothingPolygon2D(const std::vector<Vec3>& points, float range, int precision,
                                     bool cornerEquidistance);

}  // namespace KwUtils
}  // namespace jv
