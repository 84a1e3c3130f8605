#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/Affine.h"
#include "framework/util/geometry/Lines2D.h"
#include "framework/util/geometry/PolygonCuts2D.h"
#include "framework/util/geometry/Polygons2D.h"
#include "tests/framework/util/geometry/Shapes.h"

namespace jv {
namespace {

using Pieces = std::vector<KwUtils::PolygonPointSet>;
// Each piece's side and area.
using Summary = std::vector<std::pair<int, float>>;

const Polygon kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
// Two towers on a base, with a gap from x = 2 to 4 above y = 2.
const Polygon kTowers{{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};

Summary Summarise(const Pieces& pieces) {
  Summary summary;
  for (const auto& piece : pieces) summary.emplace_back(piece.Side, SignedArea(piece.Points));
  return summary;
}

TEST(PolygonsTest, TriangulationBeginsAtTheLeftmostVertex) {
  std::vector<int> triangles;
  EXPECT_TRUE(KwUtils::Polygon2Triangles2D(KwUtils::V2sToV3s(kSquare), triangles));
  EXPECT_EQ(triangles, (std::vector{0, 1, 3, 3, 1, 2}));
  EXPECT_TRUE(KwUtils::Polygon2Triangles2D(Polygon{{0, 2}, {4, 0}, {1, 2}, {4, 4}}, triangles));
  EXPECT_EQ(triangles, (std::vector{0, 1, 2, 0, 2, 3}));
  // The first ear holds vertices 0 and 1: the outline is split along the diagonal to 0, the nearer to the
  // ear's tip, though 1 lies deeper in the ear.
  EXPECT_TRUE(KwUtils::Polygon2Triangles2D(Polygon{{16, 22}, {19, 20}, {27, 28}, {29, 25}, {2, 9}, {7, 24}},
                                           triangles));
  EXPECT_EQ(triangles, (std::vector{4, 5, 0, 4, 0, 1, 4, 1, 3, 3, 1, 2}));
  EXPECT_FALSE(KwUtils::Polygon2Triangles2D(Polygon{{0, 0}, {1, 1}}, triangles));
  EXPECT_TRUE(triangles.empty());

  EXPECT_EQ(KwUtils::CalcTriangleArea2D({0, 0}, {0, 3}, {4, 0, 9}), 6);
  // Of the two vertices inside the first ear, the one nearer to its tip is hidden from there.
  EXPECT_EQ(KwUtils::CalcPolygonArea2D({{0, 0}, {0, 3}, {3, 1}, {2, 2}, {4, 1}}), 5.5f);
}

TEST(PolygonsTest, TrianglesCoverRandomPolygonsExactly) {
  Random::Seed(1);
  for (int round = 0; round < 1500; ++round) {
    const Polygon polygon = RandomSimplePolygon(4 + round % 14, round % 2 ? 5 : 30);
    ASSERT_EQ(KwUtils::CalcPolygonArea2D(polygon), std::abs(SignedArea(polygon))) << Print(polygon);

    std::vector<int> indices;
    KwUtils::Polygon2Triangles2D(polygon, indices);
    ASSERT_EQ(indices.size(), 3 * polygon.size() - 6);
    // Off every line through two points of the grid.
    const Vec2 probe = GridPoint(5) + Vec2(0.5f, 0.003f);
    int covering = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      covering += KwUtils::IsPointInPoly2D(
          probe, {polygon[indices[i]], polygon[indices[i + 1]], polygon[indices[i + 2]]});
    }
    ASSERT_EQ(covering, KwUtils::IsPointInPoly2D(probe, polygon)) << Print(polygon);
  }
}

TEST(PolygonsTest, APointIsInsideByTheEvenOddRule) {
  for (const Vec2 inside : Polygon{{1, 4}, {5, 4}, {3, 1}, {5, 2}})
    EXPECT_TRUE(KwUtils::IsPointInPoly2D(inside, kTowers));
  for (const Vec2 outside : Polygon{{3, 4}, {7, 2}, {-1, 2}, {7, 0}})
    EXPECT_FALSE(KwUtils::IsPointInPoly2D(outside, kTowers));
  EXPECT_FALSE(KwUtils::IsPointInPoly2D({0, 0}, {}));
}

TEST(PolygonsTest, ThinningDropsFlatCornersButLeavesATriangle) {
  const Polygon padded{{0, 0}, {4, 0}, {4, 1}, {4.01f, 3}, {4, 4}, {2, 4}, {0, 4}};
  ExpectPoints(KwUtils::OptimizePolygon2D(padded, 0), padded);
  ExpectPoints(KwUtils::OptimizePolygon2D(padded, 0.1f), kSquare);
  // Without its first point, the result begins at the one before.
  ExpectPoints(KwUtils::OptimizePolygon2D({{0, 2}, {0, 0}, {4, 0}, {4, 4}, {0, 4}}, 0.1f),
               {{0, 4}, {0, 0}, {4, 0}, {4, 4}});
  // Dropping the second point ends the pass.
  EXPECT_EQ(KwUtils::OptimizePolygon2D(padded, 100).size(), 6u);
  EXPECT_EQ(KwUtils::OptimizePolygon2D({{0, 9}, {0, 0}, {1, 0}, {2, 0}, {2, 0.1f}}, 4).size(), 3u);
  EXPECT_EQ(KwUtils::OptimizePolygon2D({{0, 0}, {1, 0}, {0, 1}}, 100).size(), 3u);
  EXPECT_TRUE(KwUtils::OptimizePolygon2D({}, 1).empty());
}

TEST(PolygonsTest, ASegmentCutsWhereItPassesRightThrough) {
  const std::tuple<Vec2, Vec2, Summary> cases[] = {
      {{-1, 4}, {7, 4}, {{-1, 20}, {1, 4}, {1, 4}}},
      {{7, 1}, {-1, 1}, {{-1, 22}, {1, 6}}},
      // From inside a tower, from its wall, and to inside one: only the other is cut.
      {{1, 4}, {7, 4}, {{-1, 24}, {1, 4}}},
      {{0, 4}, {7, 4}, {{-1, 24}, {1, 4}}},
      {{-1, 4}, {5, 4}, {{-1, 24}, {1, 4}}},
      {{-1, 7}, {7, 7}, {}},
      {{-3, 4}, {-1, 4}, {}},
      {{-1, 4}, {1, 4}, {}},
      {{1, 1}, {1, 1}, {}}};
  for (const auto& [start, end, expected] : cases) {
    Pieces pieces(1);
    EXPECT_EQ(KwUtils::CutPolygon2D(start, end, kTowers, pieces), !expected.empty());
    EXPECT_EQ(Summarise(pieces), expected) << Print({start, end});
  }
}

TEST(PolygonsTest, PiecesAddUpAlsoWhenTheCutRunsThroughVertices) {
  const auto check = [](const Polygon& polygon, Vec2 start, Vec2 end) {
    Pieces pieces;
    if (!KwUtils::CutPolygon2D(start, end, polygon, pieces)) return false;
    double byShoelace = 0;
    double byTriangles = 0;
    for (const auto& piece : pieces) {
      byShoelace += std::abs(SignedArea(piece.Points));
      byTriangles += KwUtils::CalcPolygonArea2D(piece.Points);
    }
    EXPECT_NEAR(byShoelace, std::abs(SignedArea(polygon)), 1e-3) << Print(polygon) << Print({start, end});
    EXPECT_NEAR(byTriangles, byShoelace, 1e-3) << Print(polygon) << Print({start, end});
    return true;
  };
  EXPECT_TRUE(check({{0, 2}, {2, 0}, {3, 3}, {2, 1}}, {-1, 1}, {4, 1}));
  EXPECT_TRUE(check({{0, -2}, {4, -2}, {4, 2}, {3, -1}, {2, 1e-20f}, {1, -1}, {0, 2}}, {-1, 0}, {5, 0}));
  // Along an edge, which leaves one piece with a spike of no width.
  EXPECT_TRUE(check({{4, 2}, {2, 2}, {3, 5}, {1, 3}, {1, 5}, {0, 3}, {2, 1}, {0, 0}, {4, 1}, {5, 2}, {4, 5}},
                    {1, -31}, {1, 37}));

  Random::Seed(2);
  int cuts = 0;
  for (int round = 0; round < 3000 && !HasFailure(); ++round) {
    Polygon polygon = RandomSimplePolygon(4 + round % 9, 5);
    const Vec2 a = GridPoint(5);
    const Vec2 b = GridPoint(5);
    // Half of the cuts end on the grid, and a third are turned so that rounding has its say.
    const Vec2 beyond = round % 2 ? (b - a) * 8.0f : Vec2(0);
    const Affine turn = Affine::Placed(Vec2(0), round % 3 ? 0 : Random::Range(0.0f, 360.0f), Vec2(1));
    for (Vec2& point : polygon) point = turn(point);
    cuts += check(polygon, turn(a - beyond), turn(b + beyond));
  }
  EXPECT_GT(cuts, 1000);
}

TEST(PolygonsTest, AStripLeavesTheLargeEnoughPiecesOnBothSides) {
  Pieces pieces;
  EXPECT_TRUE(KwUtils::CutPolygon2D({-1, 4}, {7, 4}, 2, 0, kTowers, pieces));
  EXPECT_EQ(Summarise(pieces), (Summary{{1, 2}, {1, 2}, {-1, 16}}));
  EXPECT_TRUE(KwUtils::CutPolygon2D({-1, 4}, {7, 4}, 2, 2, kTowers, pieces));
  EXPECT_EQ(Summarise(pieces), (Summary{{-1, 16}}));
  // Its right border misses.
  EXPECT_FALSE(KwUtils::CutPolygon2D({-1, 0}, {7, 0}, 2, 0, kTowers, pieces));
  EXPECT_TRUE(pieces.empty());
}

TEST(PolygonsTest, TangledAndNonFinitePolygonsStillGiveAnAnswer) {
  Random::Seed(3);
  for (int round = 0; round < 500; ++round) {
    Polygon tangle(3 + round % 10);
    for (Vec2& point : tangle) point = GridPoint(3);
    if (round % 5 == 0) tangle[1].x = round % 2 ? NAN : INFINITY;
    std::vector<int> triangles;
    ASSERT_TRUE(KwUtils::Polygon2Triangles2D(tangle, triangles));
    Pieces pieces;
    const bool cut = KwUtils::CutPolygon2D({-1, 1}, {4, 2}, tangle, pieces);
    ASSERT_EQ(cut, !pieces.empty());
    ASSERT_GE(KwUtils::OptimizePolygon2D(tangle, 2).size(), 3u);
  }
}

}  // namespace
}  // namespace jv
