#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace jv {

// KwUtils' areas, triangulation and thinning. A polygon may run either way round, but must not cross itself.
namespace KwUtils {

struct Vector2Node {
  Vec2 point{0};
  Vector2Node* next = nullptr;
};
struct PtIndex {
  int index = 0;
  PtIndex* next = nullptr;
  PtIndex* prev = nullptr;
};

// By the even-odd rule.
bool IsPointInPoly2D(Vec2 point, const std::vector<Vec2>& poly);
float CalcTriangleArea2D(Vec2 p1, Vec2 p2, Vec3 p3);
float CalcPolygonArea2D(const std::vector<Vec2>& points);

// Three indices for each of n - 2 triangles, which run the way the polygon does. False, and none, for fewer
// than three points.
bool Polygon2Triangles2D(const std::vector<Vec2>& points, std::vector<int>& triangles);
bool Polygon2Triangles2D(const std::vector<Vec3>& points, std::vector<int>& triangles);
// Writes the triangles of a ring of indices, from `trianglesIndex` on. The ring's links are of no use
// after.
void SplitPolygon2Triangles2D(PtIndex* node, const std::vector<Vec2>& points, std::vector<int>& triangles,
                              int& trianglesIndex);

// Goes round once and drops each point whose triangle with its neighbours has an area below
// `optimization`, but leaves at least three. Dropping the first point or the second ends the pass.
std::vector<Vec2> OptimizePolygon2D(const std::vector<Vec2>& inpoints, float optimization);

}  // namespace KwUtils
}  // namespace jv
