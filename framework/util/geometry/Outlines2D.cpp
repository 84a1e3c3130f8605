/*
 * Builds triangle meshes that follow a closed polygon: a mitred band, a band with a square at each
 * point, and quads on the edges that face a light. The functions clear their output lists and then
 * append points, texture coordinates and indices in step, with indices counted from the number of
 * points already there. CalcPolygonOutlineBorder2D gets its corners from
 * CalcThreePointsIntersection2D, and CalcPolygonHighlightArea works in the light's coordinates.
 */
#include "framework/util/geometry/Outlines2D.h"

#include "engine/core/Vectors.h"
#include "framework/util/geometry/LineFrame.h"
#include "framework/util/geometry/Lines2D.h"
#include "framework/util/geometry/Polygons2D.h"

namespace jv {
namespace {

constexpr Vec2 kUpperUv{0.5f, 1};
constexpr Vec2 kLowerUv{0.5f, 0};

// How far from an edge, towards the light, it is asked whether the polygon is in the way.
constexpr float kShadowProbe = 0.001f;

void AddIndices(std::vector<int>& triangles, std::size_t base, std::initializer_list<int> offsets) {
  for (const int offset : offsets) triangles.push_back(static_cast<int>(base) + offset);
}

}  // namespace

bool KwUtils::CalcPolygonOutlineBorder2D(const std::vector<Vec2>& linePoints, float width,
                                         std::vector<Vec2>& borderPoints, std::vector<Vec2>& uvs,
                                         std::vector<int>& triangles, bool calcUv) {
  // Cleared before linePoints is read, so neither output may be the same vector as the input.
  borderPoints.clear();
  uvs.clear();
  triangles.clear();
  const std::size_t count = linePoints.size();
  if (count < 3) return false;

  // Wraps around, so that the last point is followed by the first; callers add `count` before
  // stepping back.
  const auto point = [&](std::size_t k) { return linePoints[k % count]; };
  const auto addCorner = [&](std::size_t k, auto uAt) {
    Vec2 up;
    Vec2 down;
    CalcThreePointsIntersection2D(width, up, down, {point(k + count - 1), point(k), point(k + 1)});
    borderPoints.insert(borderPoints.end(), {up, down});
    uvs.insert(uvs.end(), {{uAt(up), 1}, {uAt(down), 0}});
  };
  float distance = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t base = borderPoints.size();
    if (calcUv) {
      const LineFrame edge(point(k), point(k + 1));
      // A mitred corner can lie before or beyond its edge. On a counter-clockwise square of side
      // 10 with a width of 2, the first edge has u from 1 to 9 on the upper side and from -1 to 11
      // on the lower; the next edge adds 10.
      const auto along = [&](Vec2 corner) { return edge.ToLine(corner).x + distance; };
      addCorner(k, along);
      addCorner(k + 1, along);
      distance += glm::distance(point(k), point(k + 1));
    } else {
      addCorner(k, [](Vec2) { return 0.5f; });
    }
    if (calcUv || k + 1 < count) {
      // Without calcUv, indices 2 and 3 are the corner that the next turn adds.
      AddIndices(triangles, base, {0, 1, 2, 1, 2, 3});
    } else {
      const int last = static_cast<int>(base);
      // The last edge closes the band on the first corner. For three points `last` is 4, which
      // gives 0, 1, 4 and 1, 5, 4.
      AddIndices(triangles, 0, {0, 1, last, 1, last + 1, last});
    }
  }
  return true;
}

void KwUtils::CalcThreePointsIntersection2D(float width, Vec2& up, Vec2& down,
                                            const std::vector<Vec2>& threePoints) {
  up = down = Vec2(0);
  if (threePoints.size() != 3) return;
  const Vec2 a = threePoints[0];
  const Vec2 b = threePoints[1];
  const Vec2 c = threePoints[2];
  // Shifts both edges sideways and takes the point where they meet. For (0,0), (10,0), (10,10) and
  // a width of 2, `up` is (9,1) and `down` is (11,-1).
  const auto corner = [&](float toLeft) {
    const Vec2 first = LeftNormal(Normalized(b - a)) * toLeft;
    const Vec2 second = LeftNormal(Normalized(c - b)) * toLeft;
    return KwUtils::CalcLineIntersection2D(a + first, b + first, b + second, c + second);
  };
  up = corner(width * 0.5f);
  down = corner(width * -0.5f);
}

void KwUtils::CalcPolygonOutline(const std::vector<Vec3>& polygonPoints, float radius,
                                 std::vector<Vec3>& borderPoints, std::vector<Vec2>& uvs,
                                 std::vector<int>& triangles) {
  borderPoints.clear();
  uvs.clear();
  triangles.clear();
  for (const Vec2 point : polygonPoints) {
    AddIndices(triangles, borderPoints.size(), {0, 2, 1, 0, 3, 2});
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      // Maps uv from 0..1 to -1..1, which centres the square on the point.
      borderPoints.emplace_back(point + (uv * 2.0f - 1.0f) * radius, 0);
      uvs.push_back(uv);
    }
  }
  for (std::size_t k = 0; k < polygonPoints.size(); ++k) {
    const Vec3 from = polygonPoints[k];
    const Vec3 to = polygonPoints[(k + 1) % polygonPoints.size()];
    const Vec3 toLeft(LeftNormal(Normalized(to - from)) * radius, 0);
    AddIndices(triangles, borderPoints.size(), {0, 1, 2, 1, 3, 2});
    borderPoints.insert(borderPoints.end(), {from + toLeft, to + toLeft, from - toLeft, to - toLeft});
    // With u at 0.5 the band samples the middle column of the texture, where a disc is at its
    // widest, so it joins the squares' discs without a step.
    uvs.insert(uvs.end(), {kUpperUv, kUpperUv, kLowerUv, kLowerUv});
  }
}

void KwUtils::CalcPolygonHighlightArea(const std::vector<Vec3>& points, Vec2 lightDirection, float width,
                                       std::vector<Vec3>& vertices, std::vector<int>& triangles,
                                       std::vector<Vec2>& uv) {
  const LineFrame light(Vec2(0), lightDirection);
  std::vector<Vec2> local = KwUtils::V3sToV2s(points);
  // In these coordinates the light travels along +x, so towards the light is -x.
  for (Vec2& point : local) point = light.ToLine(point);

  vertices.clear();
  triangles.clear();
  uv.clear();
  const Vec2 reach(width, 0);
  for (std::size_t j = 0; j < local.size(); ++j) {
    const Vec2 from = local[j];
    const Vec2 to = local[(j + 1) % local.size()];
    // Skips an edge that has the polygon just in front of it. For a square from 0 to 10 and light
    // along +x, the right edge is probed at 9.999, inside, and skipped; the left one at -0.001,
    // outside, and kept.
    if (KwUtils::IsPointInPoly2D((from + to) * 0.5f - Vec2(kShadowProbe, 0), local)) continue;
    AddIndices(triangles, vertices.size(), {0, 1, 2, 0, 2, 3});
    // The two corners on the edge come first, to match the order of the uvs below.
    for (const Vec2 corner : {to, from, from - reach, to - reach})
      vertices.emplace_back(light.ToWorld(corner), 0);
    uv.insert(uv.end(), {kLowerUv, kLowerUv, kUpperUv, kUpperUv});
  }
}

}  // namespace jv
