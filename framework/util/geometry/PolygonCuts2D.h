#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace jv {

// KwUtils' cuts through a polygon.
namespace KwUtils {

struct PolygonCutPoint {
  Vec2 pos{0};
  // In the LineFrame of the cut.
  Vec2 invPos{0};
  PolygonCutPoint* next = nullptr;
  PolygonCutPoint* prev = nullptr;
};
struct PolygonPointSet {
  std::vector<Vec2> Points;
  // 1 on the left of the cut, -1 on its right, and 0 for a piece that lies flat on the line.
  int Side = 0;
};

// Cuts wherever the segment passes right through the polygon. The pieces add up to the whole. False, and no
// pieces, if it does so nowhere.
bool CutPolygon2D(Vec2 start, Vec2 end, const std::vector<Vec2>& points,
                  std::vector<PolygonPointSet>& polygons);
// Takes out a strip, and gives the pieces larger than `minArea`, those on its left first. False, and no
// pieces, unless both of its borders cut.
bool CutPolygon2D(Vec2 start, Vec2 end, float cutLineWidth, float minArea, const std::vector<Vec2>& points,
                  std::vector<PolygonPointSet>& polygons);

// Whether the point is on one of the rings that begin at the list's points.
bool HasPolygonCutPointInList(const PolygonCutPoint* point, const std::vector<PolygonCutPoint*>& list);

}  // namespace KwUtils
}  // namespace jv
