/*
 * Answers questions about points, angles and lines, mostly from the sign or size of a cross
 * product. ClosestPointOnLine2D instead moves the point into the line's own coordinates.
 */
#include "framework/util/geometry/Lines2D.h"

#include "engine/core/Vectors.h"
#include "framework/util/geometry/LineFrame.h"

namespace jv {

bool KwUtils::ClosestPointOnLine2D(Vec2 point, Vec2 start, Vec2 end, Vec2& retPoint, float& d) {
  const LineFrame frame(start, end);
  const Vec2 onLine = frame.ToLine(point);
  const bool inside = onLine.x > 0 && onLine.x < frame.ToLine(end).x;
  retPoint = inside ? frame.ToWorld({onLine.x, 0}) : Vec2(0);
  d = inside ? onLine.y : 0;
  return inside;
}

float KwUtils::CalcIncludedAngle2D(Vec2 from, Vec2 to) {
  constexpr float kDegreesPerRadian = 57.29578f;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  const float cosine = std::clamp(glm::dot(Normalized(from), Normalized(to)), -1.0f, 1.0f);
  const float angle = std::acos(cosine) * kDegreesPerRadian;
  return Cross(from, to) > 0 ? angle : -angle;
}

float KwUtils::IsPointOnLine2D(Vec2 p, Vec2 start, Vec2 end) { return Cross(start - p, end - p); }

Vec2 KwUtils::CalcLineIntersection2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  const Vec2 first = p2 - p1;
  const Vec2 second = p4 - p3;
  // The quotient is the share of p1 to p2 at which the lines meet. For (0,0), (2,0) and (1,-1),
  // (1,1) it is 2 / 4, which gives (1,0).
  return p1 + first * (Cross(p3 - p1, second) / Cross(first, second));
}

double KwUtils::mult(Vec2 a, Vec2 b, Vec2 c) { return Cross(a - c, b - c); }

bool KwUtils::IsLineSegmentIntersect(Vec2 aa, Vec2 bb, Vec2 cc, Vec2 dd) {
  const Vec2 lowest = glm::max(glm::min(aa, bb), glm::min(cc, dd));
  const Vec2 highest = glm::min(glm::max(aa, bb), glm::max(cc, dd));
  // Needed for segments on one line: the products below are then 0 even if the segments lie apart.
  if (highest.x < lowest.x || highest.y < lowest.y) return false;
  // The swapped arguments make a product positive when the ends lie on opposite sides, and 0 when
  // one touches.
  return mult(cc, bb, aa) * mult(bb, dd, aa) >= 0 && mult(aa, dd, cc) * mult(dd, bb, cc) >= 0;
}

std::vector<Vec2> KwUtils::V3sToV2s(const std::vector<Vec3>& points) {
  return {points.begin(), points.end()};
}

std::vector<Vec3> KwUtils::V2sToV3s(const std::vector<Vec2>& points) {
  std::vector<Vec3> lifted;
  lifted.reserve(points.size());
  for (const Vec2 point : points) lifted.emplace_back(point, 0);
  return lifted;
}

}  // namespace jv
