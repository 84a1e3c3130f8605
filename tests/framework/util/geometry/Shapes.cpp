/*
 * Builds random polygons on a whole-number grid for geometry tests, and measures and compares
 * polygons. RandomSimplePolygon keeps a new corner only if IsSimple accepts the outline. That
 * check rests on Turn and LiesOn, which take integer points, so fractions are dropped.
 */
#include "tests/framework/util/geometry/Shapes.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"

namespace jv {
namespace {

using Whole = glm::ivec2;

// Positive when c lies left of the way from a to b, zero on their line: (0, 0), (2, 0), (0, 1)
// give 2.
int Turn(Whole a, Whole b, Whole c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool LiesOn(Whole p, Whole a, Whole b) {
  return Turn(a, b, p) == 0 && (a.x - p.x) * (b.x - p.x) + (a.y - p.y) * (b.y - p.y) <= 0;
}

bool IsSimple(const Polygon& polygon) {
  const std::size_t count = polygon.size();
  const auto at = [&](std::size_t i) { return polygon[i % count]; };
  for (std::size_t i = 0; i < count; ++i) {
    // Neighbouring edges always share a corner, so only folding back is refused here; a straight
    // corner passes.
    if (LiesOn(at(i), at(i + 1), at(i + 2)) || LiesOn(at(i + 2), at(i), at(i + 1))) return false;
    // The last edge also neighbours the first, so the first skips it.
    for (std::size_t j = i + 2; j < count - (i == 0); ++j) {
      if (SegmentsMeet(at(i), at(i + 1), at(j), at(j + 1))) return false;
    }
  }
  return true;
}

}  // namespace

double SignedArea(const Polygon& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::dvec2 a = polygon[i];
    const glm::dvec2 b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return twice / 2;
}

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // On a grid from 0 to n a turn is at most n * n, so the product of two fits an int up to n =
  // 215.
  return (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) || LiesOn(a, c, d) ||
         LiesOn(b, c, d) || LiesOn(c, a, b) || LiesOn(d, a, b);
}

Vec2 GridPoint(int side) { return Whole{Random::Range(0, side + 1), Random::Range(0, side + 1)}; }

// `side` must be at least 1, or no triangle exists and the first loop never ends. A crowded grid
// may have no room for more corners, hence the limit on tries.
Polygon RandomSimplePolygon(int corners, int side) {
  Polygon polygon;
  do {
    polygon = {GridPoint(side), GridPoint(side), GridPoint(side)};
  } while (!IsSimple(polygon));
  for (int tries = 0; tries < 10 * corners && std::ssize(polygon) < corners; ++tries) {
    const int place = Random::Range(0, static_cast<int>(polygon.size()));
    const auto added = polygon.insert(polygon.begin() + place, GridPoint(side));
    if (!IsSimple(polygon)) polygon.erase(added);
  }
  return polygon;
}

std::string Print(const Polygon& polygon) {
  std::string text;
  for (const Vec2 point : polygon) text += fmt::format("({}, {}) ", point.x, point.y);
  return text;
}

void ExpectPoints(const Polygon& actual, const Polygon& expected) {
  const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; };
  EXPECT_TRUE(std::equal(actual.begin(), actual.end(), expected.begin(), expected.end(), near))
      << Print(actual) << "should be " << Print(expected);
}

}  // namespace jv
