/*
 * Tests points against polygons, measures areas and thins outlines. The area is summed over the
 * triangles that Polygon2Triangles2D gives, so it depends on that split; thinning walks a linked
 * ring in which a point is dropped by linking past its node.
 */
#include "framework/util/geometry/Polygons2D.h"

#include "engine/core/Vectors.h"

namespace jv {
namespace {

float Area(Vec2 a, Vec2 b, Vec2 c) { return std::abs(Cross(b - a, c - a)) * 0.5f; }

}  // namespace

bool KwUtils::IsPointInPoly2D(Vec2 point, const std::vector<Vec2>& poly) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 a = poly[i];
    const Vec2 b = poly[j];
    // Skips edges that do not cross the point's height. A level edge always falls under this, so
    // the division below never has a zero divisor.
    if ((point.y < a.y) == (point.y < b.y)) continue;
    if (a.x + (b.x - a.x) * (a.y - point.y) / (a.y - b.y) < point.x) inside = !inside;
  }
  return inside;
}

float KwUtils::CalcTriangleArea2D(Vec2 p1, Vec2 p2, Vec3 p3) { return Area(p1, p2, p3); }

float KwUtils::CalcPolygonArea2D(const std::vector<Vec2>& points) {
  std::vector<int> triangles;
  Polygon2Triangles2D(points, triangles);
  float area = 0;
  // Fewer than three points give no triangles, and so an area of 0.
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    area += Area(points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]);
  }
  return area;
}

std::vector<Vec2> KwUtils::OptimizePolygon2D(const std::vector<Vec2>& inpoints, float optimization) {
  std::size_t count = inpoints.size();
  if (count <= 3) return inpoints;
  std::vector<Vector2Node> ring(count);
  for (std::size_t i = 0; i < count; ++i) ring[i] = {inpoints[i], &ring[(i + 1) % count]};

  Vector2Node* first = ring.data();
  Vector2Node* node = first;
  do {
    Vector2Node* middle = node->next;
    if (Area(node->point, middle->point, middle->next->point) < optimization) {
      node->next = middle->next;
      --count;
      // The start has left the ring, so the node before it becomes the end mark; the walk could no
      // longer meet the old one.
      if (middle == first) first = node;
    } else {
      node = middle;
    }
  } while (node != first && count > 3);

  std::vector<Vec2> kept;
  for (node = first; kept.size() < count; node = node->next) kept.push_back(node->point);
  return kept;
}

}  // namespace jv
