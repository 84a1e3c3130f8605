#include "framework/util/geometry/Polygons2D.h"

#include "engine/core/Vectors.h"
#include "framework/util/geometry/Lines2D.h"
#include "framework/util/geometry/Ring.h"

namespace jv {
namespace {

using PtIndex = KwUtils::PtIndex;

// A point that rounding has put this share of a triangle's height outside it still counts as on its edge.
constexpr float kEdgeTolerance = 1e-5f;

// Positive if the ring runs counter-clockwise.
float Winding(const PtIndex* ring, const std::vector<Vec2>& points) {
  const Vec2 origin = points.at(ring->index);
  float sum = 0;
  for (const PtIndex* node = ring->next; node != ring; node = node->next) {
    sum += Cross(points.at(node->index) - origin, points.at(node->next->index) - origin);
  }
  return sum;
}

// The leftmost vertex that does not turn inwards. Only where an outline touches itself, as it can after a cut
// along an edge, is that another than the leftmost of all.
PtIndex* LeftmostCorner(PtIndex* ring, const std::vector<Vec2>& points) {
  const float winding = Winding(ring, points);
  PtIndex* leftmost = nullptr;
  PtIndex* node = ring;
  do {
    const Vec2 point = points[node->index];
    const float turn = Cross(points[node->next->index] - point, points[node->prev->index] - point);
    if (turn * winding >= 0 && (!leftmost || point.x < points[leftmost->index].x)) leftmost = node;
    node = node->next;
  } while (node != ring);
  return leftmost ? leftmost : ring;
}

// Of the vertices inside the triangle of `ear` and its neighbours, the one nearest to `ear`; the first of
// equally near ones.
PtIndex* NearestIntruder(PtIndex* ring, const PtIndex& ear, const std::vector<Vec2>& points) {
  const Vec2 tip = points[ear.index];
  const std::vector<Vec2> triangle{tip, points[ear.next->index], points[ear.prev->index]};
  PtIndex* nearest = nullptr;
  float nearestDistance = 0;
  PtIndex* node = ring;
  do {
    const float distance = SquaredLength(points[node->index] - tip);
    if (node != &ear && node != ear.next && node != ear.prev &&
        KwUtils::IsPointInPoly2D(points[node->index], triangle) && (!nearest || distance < nearestDistance)) {
      nearest = node;
      nearestDistance = distance;
    }
    node = node->next;
  } while (node != ring);
  return nearest;
}

// Twice the signed area of the triangle, in double precision.
double Turn(Vec2 a, Vec2 b, Vec2 c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

// Whether `point`, on the line through a and b, lies between them or at one of them.
bool Between(Vec2 point, Vec2 a, Vec2 b) {
  return std::min(a.x, b.x) <= point.x && point.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= point.y &&
         point.y <= std::max(a.y, b.y);
}

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const double ab[]{Turn(a, b, c), Turn(a, b, d)};
  const double cd[]{Turn(c, d, a), Turn(c, d, b)};
  if (ab[0] * ab[1] < 0 && cd[0] * cd[1] < 0) return true;
  return (ab[0] == 0 && Between(c, a, b)) || (ab[1] == 0 && Between(d, a, b)) ||
         (cd[0] == 0 && Between(a, c, d)) || (cd[1] == 0 && Between(b, c, d));
}

// Whether the line from `from` to `to` meets no edge of the ring but those that end where it does.
bool IsClearDiagonal(PtIndex* ring, const PtIndex& from, const PtIndex& to, const std::vector<Vec2>& points) {
  const Vec2 start = points[from.index];
  const Vec2 end = points[to.index];
  const PtIndex* node = ring;
  do {
    const Vec2 a = points[node->index];
    const Vec2 b = points[node->next->index];
    const bool shared = a == start || a == end || b == start || b == end;
    if (!shared && SegmentsMeet(start, end, a, b)) return false;
    node = node->next;
  } while (node != ring);
  return true;
}

struct Intruder {
  PtIndex* node = nullptr;
  // How far from the ear's far side, as a share of the ear's height over it.
  float depth = 0;
};

// Of the vertices in the triangle of `ear` and its neighbours, the one farthest from the line between those:
// no edge can pass between it and the ear. A vertex on the triangle's outline is in the way too.
Intruder DeepestIntruder(PtIndex* ring, const PtIndex& ear, const std::vector<Vec2>& points) {
  const Vec2 tip = points[ear.index];
  const Vec2 next = points[ear.next->index];
  const Vec2 prev = points[ear.prev->index];
  const float whole = Cross(next - tip, prev - tip);
  // A flat triangle holds nothing.
  if (std::abs(whole) <= kEdgeTolerance * (SquaredLength(next - tip) + SquaredLength(prev - tip))) return {};

  Intruder deepest;
  PtIndex* node = ring;
  do {
    const Vec2 point = points[node->index];
    // How far in from each side it lies, as a share of the height over that side.
    const auto inside = [&](Vec2 from, Vec2 to) { return KwUtils::IsPointOnLine2D(point, from, to) / whole; };
    const float depth = inside(next, prev);
    if (point != tip && point != next && point != prev &&
        std::min({depth, inside(prev, tip), inside(tip, next)}) >= -kEdgeTolerance &&
        (!deepest.node || depth > deepest.depth)) {
      deepest = {node, depth};
    }
    node = node->next;
  } while (node != ring);
  return deepest;
}

}  // namespace

bool KwUtils::Polygon2Triangles2D(const std::vector<Vec2>& points, std::vector<int>& triangles) {
  triangles.clear();
  if (points.size() < 3) return false;
  std::vector<PtIndex> ring(points.size());
  for (std::size_t i = 0; i < ring.size(); ++i) {
    ring[i].index = static_cast<int>(i);
    Link(ring[i], ring[(i + 1) % ring.size()]);
  }
  triangles.resize(3 * points.size() - 6);
  int written = 0;
  SplitPolygon2Triangles2D(ring.data(), points, triangles, written);
  return true;
}

bool KwUtils::Polygon2Triangles2D(const std::vector<Vec3>& points, std::vector<int>& triangles) {
  return Polygon2Triangles2D(KwUtils::V3sToV2s(points), triangles);
}

void KwUtils::SplitPolygon2Triangles2D(PtIndex* node, const std::vector<Vec2>& points,
                                       std::vector<int>& triangles, int& trianglesIndex) {
  if (!node || node->next == node->prev) return;
  const auto write = [&](const PtIndex& apex) {
    for (const int index : {apex.index, apex.next->index, apex.prev->index})
      triangles.at(trianglesIndex++) = index;
  };
  while (node->next->next != node->prev) {
    PtIndex* left = LeftmostCorner(node, points);
    // The vertex inside the ear nearest to its tip, unless the diagonal to it would meet the outline. Without
    // one the ear is clipped, also with vertices on its far side, but not with one that lies deeper and that
    // the even-odd test missed, as on an outline that touches itself.
    PtIndex* intruder = NearestIntruder(node, *left, points);
    const Intruder deepest = DeepestIntruder(node, *left, points);
    if (intruder ? !IsClearDiagonal(node, *left, *intruder, points) : deepest.depth > kEdgeTolerance) {
      intruder = deepest.node;
    }
    if (!intruder) {
      write(*left);
      Link(*left->prev, *left->next);
      node = left->prev;
      continue;
    }
    // The diagonal parts the ring in two, and each needs both of its ends.
    PtIndex leftCopy{left->index};
    PtIndex intruderCopy{intruder->index};
    Link(leftCopy, *left->next);
    Link(*intruder->prev, intruderCopy);
    Link(intruderCopy, leftCopy);
    Link(*left, *intruder);
    SplitPolygon2Triangles2D(&leftCopy, points, triangles, trianglesIndex);
    node = left;
  }
  write(*node);
}

}  // namespace jv
