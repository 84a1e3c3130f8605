#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace jv {

using Polygon = std::vector<Vec2>;

// The shoelace area: positive for a polygon that runs counter-clockwise.
double SignedArea(const Polygon& polygon);
// Exact, for whole coordinates.
bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
// Whole coordinates from 0 to `side`: on a small grid many points share a line.
Vec2 GridPoint(int side);
// Up to `corners` grid points, whose outline nowhere touches itself.
Polygon RandomSimplePolygon(int corners, int side);

std::string Print(const Polygon& polygon);
// Fails the test unless the two agree to a thousandth.
void ExpectPoints(const Polygon& actual, const Polygon& expected);

}  // namespace jv
