/*
 * Measures how many screens' worth of pixels a draw list fills, by adding up the exact areas of
 * its clipped triangles and the visible background. Each triangle is cut by the four sides of its
 * batch's clip in turn, and what is left is measured as a polygon. Triangles that overlap each
 * count in full, so the result can exceed 1.
 */
#include "bench/Coverage.h"

#include <array>

namespace jv {
namespace {

// A triangle cut by four half-planes has at most seven corners.
using Polygon = std::array<Vec2, 8>;

// Keeps the part of the polygon where the coordinate along `axis` lies on the kept side of `edge`.
int Cut(const Polygon& in, int count, Polygon& out, int axis, float edge, bool keepAbove) {
  const auto inside = [&](Vec2 point) { return keepAbove ? point[axis] >= edge : point[axis] <= edge; };
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 from = in[i];
    const Vec2 to = in[(i + 1) % count];
    if (inside(from)) out[kept++] = from;
    // The two ends lie on different sides here, so their coordinates differ and the division is
    // never by zero. From -2 to 6 with the edge at 0, the share is 2 / 8 = 0.25.
    if (inside(from) != inside(to))
      out[kept++] = glm::mix(from, to, (edge - from[axis]) / (to[axis] - from[axis]));
  }
  return kept;
}

double ClippedArea(Vec2 a, Vec2 b, Vec2 c, const Rect& clip) {
  Polygon polygon{a, b, c};
  Polygon spare;
  int count = 3;
  // Cut reads one array while it writes the other, so the two swap roles; after four cuts the
  // result is back in `polygon`.
  count = Cut(polygon, count, spare, 0, clip.min.x, true);
  count = Cut(spare, count, polygon, 0, clip.max.x, false);
  count = Cut(polygon, count, spare, 1, clip.min.y, true);
  count = Cut(spare, count, polygon, 1, clip.max.y, false);
  double twiceArea = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 p = polygon[i];
    const Vec2 q = polygon[(i + 1) % count];
    twiceArea += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  // The sum's sign depends on which way round the corners run, so only its size counts.
  return std::abs(twiceArea) / 2;
}

}  // namespace

double ScreensDrawn(const DrawList& list, Vec2 targetSize) {
  const Rect target{Vec2(0), targetSize};
  const double screen = static_cast<double>(targetSize.x) * targetSize.y;
  const Rect background = list.background().Intersection(target);
  double pixels = background.empty() ? 0 : static_cast<double>(background.size().x) * background.size().y;
  for (const DrawList::Batch& batch : list.batches()) {
    const Rect clip = batch.paint.clip.Intersection(target);
    if (clip.empty()) continue;
    const Vertex* vertices = list.vertices().data() + batch.firstVertex;
    const int* indices = list.indices().data() + batch.firstIndex;
    for (int i = 0; i + 2 < batch.indexCount; i += 3) {
      pixels += ClippedArea(vertices[indices[i]].position, vertices[indices[i + 1]].position,
                            vertices[indices[i + 2]].position, clip);
    }
  }
  return pixels / screen;
}

}  // namespace jv
