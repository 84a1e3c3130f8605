#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace jv {

// KwUtils' points, angles and lines in the x-y plane.
namespace KwUtils {

// Whether the foot of the perpendicular lies strictly inside the segment. If so, `retPoint` is that foot
// and `d` the point's distance, positive on the left; if not, both are zero.
bool ClosestPointOnLine2D(Vec2 point, Vec2 start, Vec2 end, Vec2& retPoint, float& d);
// In degrees, positive counter-clockwise; -180 for opposite directions.
float CalcIncludedAngle2D(Vec2 from, Vec2 to);
// 0 on the line, positive on its left and negative on its right.
float IsPointOnLine2D(Vec2 p, Vec2 start, Vec2 end);
// Where the line through p1 and p2 meets that through p3 and p4. Not finite for parallel lines.
Vec2 CalcLineIntersection2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
// The cross product of a - c and b - c.
double mult(Vec2 a, Vec2 b, Vec2 c);
// Whether the segment from aa to bb crosses or touches that from cc to dd.
bool IsLineSegmentIntersect(Vec2 aa, Vec2 bb, Vec2 cc, Vec2 dd);

// The first drops z, and the second sets it to 0.
std::vector<Vec2> V3sToV2s(const std::vector<Vec3>& points);
std::vector<Vec3> V2sToV3s(const std::vector<Vec2>& points);

}  // namespace KwUtils
}  // namespace jv
