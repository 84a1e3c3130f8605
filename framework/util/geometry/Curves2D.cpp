/*
 * Samples Bezier curves of any degree and uses them to round the corners of a closed polygon.
 * SmoothingPolygon2D makes a curve of three control points for each corner and joins their samples
 * in order.
 */
#include "framework/util/geometry/Curves2D.h"

#include "engine/core/Vectors.h"

namespace jv {

std::vector<Vec2> KwUtils::BezierCurve(int precision, const std::vector<Vec2>& points) {
  return BezierCurveWithArray(precision, points);
}

std::vector<Vec2> KwUtils::BezierCurveWithArray(int precision, const std::vector<Vec2>& points) {
  if (points.size() < 2) return points;
  const std::size_t steps = std::max(precision, 1);
  std::vector<Vec2> curve;
  std::vector<Vec2> level;
  for (std::size_t step = 0; step <= steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    // Each round blends neighbours and drops the last point until one is left. For (0,0), (1,2),
    // (2,0) at t = 0.5: (0.5,1), (1.5,1), then (1,1).
    for (level = points; level.size() > 1; level.pop_back()) {
      for (std::size_t i = 0; i + 1 < level.size(); ++i) level[i] = Lerp(level[i], level[i + 1], t);
    }
    curve.push_back(level.front());
  }
  return curve;
}

std::vector<Vec3> KwUtils::SmoothingPolygon2D(const std::vector<Vec3>& points, float range, int precision,
                                              bool cornerEquidistance) {
  // At most half an edge, so the curves of two neighbouring corners cannot overlap.
  const float reach = std::clamp(range, 0.0f, 1.0f) * 0.5f;
  const std::size_t count = points.size();
  std::vector<Vec3> smooth;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 corner = points[i];
    // Adding `count` first keeps the unsigned index from wrapping below zero at i = 0.
    Vec2 back = (Vec2(points[(i + count - 1) % count]) - corner) * reach;
    Vec2 ahead = (Vec2(points[(i + 1) % count]) - corner) * reach;
    if (cornerEquidistance) {
      const float shorter = std::min(glm::length(back), glm::length(ahead));
      back = Normalized(back) * shorter;
      ahead = Normalized(ahead) * shorter;
    }
    for (const Vec2 point : BezierCurve(precision, {corner + back, corner, corner + ahead})) {
      smooth.emplace_back(point, 0);
    }
  }
  return smooth;
}

}  // namespace jv
