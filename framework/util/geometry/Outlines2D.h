#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace jv {

// KwUtils' meshes along the outline of a polygon. "Up" is the left of the way that the outline runs.
namespace KwUtils {

// A mitred band centred on the closed line, with v at 1 on its upper side and 0 on its lower. With `calcUv`
// each edge has four points of its own, whose u is the distance along the line; without, neighbours share
// their points and u is 0.5. False, and nothing, for fewer than three points.
bool CalcPolygonOutlineBorder2D(const std::vector<Vec2>& linePoints, float width,
                                std::vector<Vec2>& borderPoints, std::vector<Vec2>& uvs,
                                std::vector<int>& triangles, bool calcUv);
// The two corners of such a band at the middle one of three points: zero for any other number of points,
// and not finite if they lie in a line.
void CalcThreePointsIntersection2D(float width, Vec2& up, Vec2& down, const std::vector<Vec2>& threePoints);

// A square on each point and then a band on each edge, all reaching `radius` to either side. With the
// texture of a disc they make a line with round joints.
void CalcPolygonOutline(const std::vector<Vec3>& polygonPoints, float radius, std::vector<Vec3>& borderPoints,
                        std::vector<Vec2>& uvs, std::vector<int>& triangles);

// A quad on each edge that faces the light, reaching `width` towards it. Its v is 0 on the edge and 1 at
// the far side. `lightDirection` is the way that the light travels.
void CalcPolygonHighlightArea(const std::vector<Vec3>& points, Vec2 lightDirection, float width,
                              std::vector<Vec3>& vertices, std::vector<int>& triangles,
                              std::vector<Vec2>& uv);

}  // namespace KwUtils
}  // namespace jv
