/*
 * Checks 2D line and outline helpers: angles, distances, intersections, Bezier curves, rounded
 * corners, borders and highlights. Small shapes with results that can be worked out by hand cover
 * most of them, while intersections are compared with a separate test over random grid points. The
 * outline helpers fill vertex, texture and index lists that have to match each other, so their
 * order is checked too.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/util/geometry/Curves2D.h"
#include "framework/util/geometry/Lines2D.h"
#include "framework/util/geometry/Outlines2D.h"
#include "tests/framework/util/geometry/Shapes.h"

namespace jv {
namespace {

const Polygon kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};

TEST(LinesTest, AnglesAndDistancesArePositiveOnTheLeft) {
  EXPECT_NEAR(KwUtils::CalcIncludedAngle2D({1, 0}, {0, 3}), 90, 1e-4);
  EXPECT_NEAR(KwUtils::CalcIncludedAngle2D({0, 1}, {1, 0}), -90, 1e-4);
  EXPECT_NEAR(KwUtils::CalcIncludedAngle2D({1, 0}, {-1, 0}), -180, 1e-4);
  // The result is a cross product, not a distance: 3 * 2 - 0 * 1 = 6.
  EXPECT_EQ(KwUtils::IsPointOnLine2D({1, 2}, {0, 0}, {3, 0}), 6);

  Vec2 foot;
  float distance = 0;
  EXPECT_TRUE(KwUtils::ClosestPointOnLine2D({8, 2}, {1, 1}, {7, 9}, foot, distance));
  // The segment is (6, 8), 10 long, and the point lies (7, 1) from its start. The dot product 50 /
  // 100 puts the foot halfway, and the cross product -50 / 10 gives the distance, negative on the
  // right.
  ExpectPoints({foot, {distance, 0}}, {{4, 5}, {-5, 0}});
  // Level with the segment's end.
  EXPECT_FALSE(KwUtils::ClosestPointOnLine2D({11, 6}, {1, 1}, {7, 9}, foot, distance));
  ExpectPoints({foot, {distance, 0}}, {{0, 0}, {0, 0}});
}

TEST(LinesTest, IntersectionsAgreeWithWholeNumberArithmetic) {
  Random::Seed(1);
  for (int round = 0; round < 5000; ++round) {
    const Polygon p{GridPoint(4), GridPoint(4), GridPoint(4), GridPoint(4)};
    ASSERT_EQ(KwUtils::IsLineSegmentIntersect(p[0], p[1], p[2], p[3]), SegmentsMeet(p[0], p[1], p[2], p[3]))
        << Print(p);
    const Vec2 meeting = KwUtils::CalcLineIntersection2D(p[0], p[1], p[2], p[3]);
    // A zero area means parallel directions or a segment without length, so there is no single
    // meeting point and neither coordinate is finite.
    if (SignedArea({{0, 0}, p[1] - p[0], p[3] - p[2]}) == 0) {
      ASSERT_FALSE(std::isfinite(meeting.x) || std::isfinite(meeting.y)) << Print(p);
    } else {
      ASSERT_NEAR(SignedArea({p[0], p[1], meeting}), 0, 1e-4) << Print(p);
      ASSERT_NEAR(SignedArea({p[2], p[3], meeting}), 0, 1e-4) << Print(p);
    }
  }
}

TEST(LinesTest, ABezierCurveFollowsItsPolynomial) {
  const Polygon controls{{0, 0}, {0, 8}, {8, 8}, {8, 0}};
  // Four steps give five points. At t = 1/4, x is 8 * (3 * 1/16 * 3/4 + 1/64) = 1.25.
  ExpectPoints(KwUtils::BezierCurve(4, controls), {{0, 0}, {1.25f, 4.5f}, {4, 6}, {6.75f, 4.5f}, {8, 0}});
  ExpectPoints(KwUtils::BezierCurve(0, controls), {{0, 0}, {8, 0}});
  ExpectPoints(KwUtils::BezierCurve(4, {{1, 2}}), {{1, 2}});
  ExpectPoints(KwUtils::BezierCurve(4, {}), {});
}

TEST(LinesTest, SmoothingRoundsEachCorner) {
  const auto firstCorner = [](float range, bool equidistance) {
    Polygon smooth = KwUtils::V3sToV2s(
        KwUtils::SmoothingPolygon2D({{0, 0, 5}, {16, 0, 5}, {0, 8, 5}}, range, 2, equidistance));
    EXPECT_EQ(smooth.size(), 9u);
    smooth.resize(3);
    return smooth;
  };
  // The range is limited to half of each edge, so the curve runs from 4 on the edge of 8 to 8 on
  // the edge of 16.
  ExpectPoints(firstCorner(7, false), {{0, 4}, {2, 1}, {8, 0}});
  // With equal distances both ends lie 2 from the corner, whatever the lengths of the edges.
  ExpectPoints(firstCorner(0.5f, true), {{0, 2}, {0.5f, 0.5f}, {2, 0}});
}

TEST(LinesTest, ABorderIsAMitredBand) {
  Polygon points;
  Polygon uvs;
  std::vector<int> triangles;
  ASSERT_TRUE(KwUtils::CalcPolygonOutlineBorder2D(kSquare, 2, points, uvs, triangles, false));
  // Each corner gives an inner and an outer point, half the width of 2 to either side on both
  // axes.
  ExpectPoints(points, {{1, 1}, {-1, -1}, {3, 1}, {5, -1}, {3, 3}, {5, 5}, {1, 3}, {-1, 5}});
  ExpectPoints({uvs.at(6), uvs.at(7)}, {{0.5f, 1}, {0.5f, 0}});
  EXPECT_EQ(triangles, (std::vector{0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5, 4, 5, 6, 5, 6, 7, 0, 1, 6, 1, 7, 6}));

  ASSERT_TRUE(KwUtils::CalcPolygonOutlineBorder2D(kSquare, 2, points, uvs, triangles, true));
  // Now each edge has four vertices of its own, so the last one starts at 12.
  ExpectPoints({points.begin() + 12, points.end()}, {{1, 3}, {-1, 5}, {1, 1}, {-1, -1}});
  // The last edge runs from 12 to 16 along the outline. The mitre shortens it by 1 at both ends
  // inside, 13 to 15, and lengthens it outside, 11 to 17.
  ExpectPoints({uvs.begin() + 12, uvs.end()}, {{13, 1}, {11, 0}, {15, 1}, {17, 0}});
  EXPECT_EQ(std::vector(triangles.begin() + 18, triangles.end()), (std::vector{12, 13, 14, 13, 14, 15}));

  EXPECT_FALSE(KwUtils::CalcPolygonOutlineBorder2D({{0, 0}, {1, 0}}, 2, points, uvs, triangles, true));
  // A refused polygon also empties the lists, which still held the last result.
  EXPECT_EQ(points.size() + uvs.size() + triangles.size(), 0u);
}

TEST(LinesTest, AnOutlineIsSquaresAndThenBands) {
  std::vector<Vec3> points;
  Polygon uvs;
  std::vector<int> triangles;
  KwUtils::CalcPolygonOutline({{0, 0, 7}, {4, 0, 7}}, 1, points, uvs, triangles);
  // Two points give two squares, and the closed outline two edges, with four vertices each. The
  // squares lie at z = 0, while the bands keep the 7.
  ASSERT_EQ(points.size(), 16u);
  EXPECT_EQ(std::vector(points.begin() + 4, points.begin() + 12),
            (std::vector<Vec3>{
                {3, -1, 0}, {5, -1, 0}, {5, 1, 0}, {3, 1, 0}, {0, 1, 7}, {4, 1, 7}, {0, -1, 7}, {4, -1, 7}}));
  ExpectPoints({uvs.begin() + 4, uvs.begin() + 12},
               {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0.5f, 0}});
  EXPECT_EQ(std::vector(triangles.begin() + 6, triangles.begin() + 18),
            (std::vector{4, 6, 5, 4, 7, 6, 8, 9, 10, 9, 11, 10}));
}

TEST(LinesTest, OnlyEdgesThatFaceTheLightAreHighlighted) {
  std::vector<Vec3> vertices;
  Polygon uvs;
  std::vector<int> triangles;
  // From below.
  KwUtils::CalcPolygonHighlightArea({{0, 0, 0}, {4, 1, 0}, {2, 4, 0}}, {0, 5}, 2, vertices, triangles, uvs);
  // The lower edge is the one facing the light. Its copy is moved by 2 against the light's
  // direction, whose own length of 5 does not matter.
  ExpectPoints(KwUtils::V3sToV2s(vertices), {{4, 1}, {0, 0}, {0, -2}, {4, -1}});
  ExpectPoints(uvs, {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}});
  EXPECT_EQ(triangles, (std::vector{0, 1, 2, 0, 2, 3}));
}

}  // namespace
}  // namespace jv
