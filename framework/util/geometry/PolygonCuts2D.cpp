#include "framework/util/geometry/PolygonCuts2D.h"

#include <deque>
#include <tuple>

#include "engine/core/Vectors.h"
#include "framework/util/geometry/LineFrame.h"
#include "framework/util/geometry/Polygons2D.h"
#include "framework/util/geometry/Ring.h"

namespace jv {
namespace {

using CutPoint = KwUtils::PolygonCutPoint;
using Piece = KwUtils::PolygonPointSet;

// Where the edge that begins at `from` crosses the line. A vertex on the line counts as lying on its right.
struct Crossing {
  explicit Crossing(CutPoint& edgeStart) : from(&edgeStart) {
    const glm::dvec2 v = from->invPos;
    const glm::dvec2 w = from->next->invPos;
    const glm::dvec2 nearer = std::abs(v.y) < std::abs(w.y) ? v : w;
    slope = (w.x - v.x) / (w.y - v.y);
    fromNearer = -nearer.y * slope;
    along = nearer.x + fromNearer;
  }

  // Two edges that meet on the line cross it in one point. They take the order that they have just left of
  // it.
  bool operator<(const Crossing& other) const {
    return std::tie(along, fromNearer, slope) < std::tie(other.along, other.fromNearer, other.slope);
  }

  CutPoint* from;
  double slope;
  // Tells two edges apart whose vertex misses the line by less than `along` can show.
  double fromNearer;
  double along;
};

// The crossings at which the segment enters and leaves the polygon, in pairs from its start.
std::vector<Crossing> FindCrossings(std::deque<CutPoint>& ring, float length) {
  std::vector<Crossing> crossings;
  bool startsInside = false;
  for (CutPoint& vertex : ring) {
    if ((vertex.invPos.y > 0) == (vertex.next->invPos.y > 0)) continue;
    const Crossing crossing(vertex);
    // Counted on the line itself, so that it agrees with the crossings also for a start on the outline.
    if (crossing.along <= 0) startsInside = !startsInside;
    if (crossing.along > 0 && crossing.along < length) crossings.push_back(crossing);
  }
  std::stable_sort(crossings.begin(), crossings.end());
  if (startsInside && !crossings.empty()) crossings.erase(crossings.begin());
  if (crossings.size() % 2 != 0) crossings.pop_back();
  return crossings;
}

Piece PieceFrom(const CutPoint& start) {
  Piece piece;
  const CutPoint* point = &start;
  do {
    piece.Points.push_back(point->pos);
    if (piece.Side == 0 && point->invPos.y != 0) piece.Side = point->invPos.y > 0 ? 1 : -1;
    point = point->next;
  } while (point != &start);
  return piece;
}

}  // namespace

bool KwUtils::CutPolygon2D(Vec2 start, Vec2 end, const std::vector<Vec2>& points,
                           std::vector<PolygonPointSet>& polygons) {
  const LineFrame frame(start, end);
  // A deque leaves its points where they are as it grows.
  std::deque<CutPoint> pool;
  for (const Vec2 point : points) pool.push_back({point, frame.ToLine(point)});
  polygons.clear();
  if (pool.size() < 3) return false;
  for (std::size_t i = 0; i < pool.size(); ++i) Link(pool[i], pool[(i + 1) % pool.size()]);

  const auto insert = [&](const Crossing& crossing) -> CutPoint& {
    const Vec2 onLine(crossing.along, 0);
    CutPoint& point = pool.emplace_back(CutPoint{frame.ToWorld(onLine), onLine});
    Link(point, *crossing.from->next);
    Link(*crossing.from, point);
    return point;
  };
  const std::vector<Crossing> crossings = FindCrossings(pool, frame.ToLine(end).x);
  std::vector<CutPoint*> rings;
  for (std::size_t i = 0; i < crossings.size(); i += 2) {
    CutPoint& entry = insert(crossings[i]);
    CutPoint& exit = insert(crossings[i + 1]);
    // One side of the cut keeps the two points, and the other gets copies.
    CutPoint& entryCopy = pool.emplace_back(entry);
    CutPoint& exitCopy = pool.emplace_back(exit);
    Link(entryCopy, *entry.next);
    Link(*exit.prev, exitCopy);
    Link(exitCopy, entryCopy);
    Link(entry, exit);
    for (CutPoint* ring : {&entryCopy, &entry}) {
      if (!HasPolygonCutPointInList(ring, rings)) rings.push_back(ring);
    }
  }
  for (const CutPoint* ring : rings) polygons.push_back(PieceFrom(*ring));
  return !polygons.empty();
}

bool KwUtils::CutPolygon2D(Vec2 start, Vec2 end, float cutLineWidth, float minArea,
                           const std::vector<Vec2>& points, std::vector<PolygonPointSet>& polygons) {
  const Vec2 toLeft = LeftNormal(Normalized(end - start)) * cutLineWidth * 0.5f;
  std::vector<Piece> left;
  std::vector<Piece> right;
  const bool cut = CutPolygon2D(start + toLeft, end + toLeft, points, left) &&
                   CutPolygon2D(start - toLeft, end - toLeft, points, right);
  polygons.clear();
  if (!cut) return false;
  const auto keep = [&](std::vector<Piece>& pieces, int side) {
    for (Piece& piece : pieces) {
      if (piece.Side == side && KwUtils::CalcPolygonArea2D(piece.Points) > minArea)
        polygons.push_back(std::move(piece));
    }
  };
  keep(left, 1);
  keep(right, -1);
  return true;
}

bool KwUtils::HasPolygonCutPointInList(const PolygonCutPoint* point,
                                       const std::vector<PolygonCutPoint*>& list) {
  for (const CutPoint* start : list) {
    for (const CutPoint* onRing = start; onRing; onRing = onRing->next == start ? nullptr : onRing->next) {
      if (onRing == point) return true;
    }
  }
  return false;
}

}  // namespace jv
