/*
 * Runs a small spring grid on a stage and checks the mesh it builds, how a push spreads, how the
 * border is held and how colours fade. The fixture puts the grid on the canvas and runs frames, so
 * a mesh is in place when a test body starts. The tests then change the grid's fields or apply a
 * force, run frames again and read the points, the mesh or the screen.
 */
#include "engine/render/MeshRenderer.h"
#include "framework/ui/grid/VectorGridForce.h"
#include "tests/support/StageTest.h"

namespace jv {
namespace {

constexpr Color kRed{1, 0, 0, 0};

// Its points stand 20 apart, from (-40, -60) to (40, 40) on the canvas.
class VectorGridTest : public StageTest {
 protected:
  // The initialiser of grid runs before this body, so these frames already include the net.
  VectorGridTest() { RunFrames(); }

  VectorGridPoint& Point(int x, int y) { return grid.m_VectorGridPoints[x][y]; }
  Vec3 Shift(int x, int y) { return Point(x, y).m_Position - Point(x, y).m_OriginalPosition; }
  const Mesh& mesh() { return *grid.node().RequireComponent<MeshFilter>().mesh; }

  VectorGrid& grid =
      Put(R"({"name": "net", "position": [10, 0], "components": {"MeshFilter": {}, "MeshRenderer": {},
      "VectorGrid": {"m_GridWidth": 5, "m_GridHeight": 6, "m_GridScale": 20, "m_VectorGridPointMass": 2}}})")
          .RequireComponent<VectorGrid>();
};

TEST_F(VectorGridTest, TheMeshFollowsTheSizeOfTheGrid) {
  EXPECT_EQ(mesh().name, "net Mesh");
  EXPECT_EQ(mesh().bounds, (Rect{{-50, -60}, {30, 40}}));
  // 5 by 6 points enclose 4 by 5 cells, and each cell takes two triangles, or 6 indices.
  EXPECT_EQ(mesh().triangles.size(), 4u * 5 * 6);
  grid.m_GridWidth = 2;
  grid.m_GridHeight = 3;
  RunFrames();
  EXPECT_EQ(mesh().triangles, (std::vector{0, 1, 4, 4, 3, 0, 1, 2, 5, 5, 4, 1}));
  // Vertices run column by column, so x = 1, y = 1 is 1 * 3 + 1 = 4.
  EXPECT_EQ(mesh().vertices.at(4), Vec3(0, -10, 0));
  EXPECT_EQ(mesh().uvs.at(4), Vec2(1, 0.5f));
  EXPECT_EQ(mesh().normals.at(4), Vec3(0, 0, -1));

  grid.m_GridWidth = -1;
  expectedFaults = 1;
  RunFrames();
}

TEST_F(VectorGridTest, APushSpreadsThroughTheStretchedSpringsAndFades) {
  // 5 to the left of the point (2, 2).
  grid.AddGridForce({-5, -20, 0}, 8.0f, 10, kWhite, false);
  RunFrames();
  // Half the radius away, half of the force 8 acts on a mass of 2: 4 / 2 = 2.
  EXPECT_EQ(Shift(2, 2), Vec3(2, 0, 0));
  const float speed = 2 * 0.98f * 0.6f;
  EXPECT_FLOAT_EQ(Point(2, 2).m_Velocity.x, speed);
  EXPECT_EQ(Shift(1, 2), Vec3(0));
  RunFrames();
  EXPECT_NEAR(Shift(1, 2).x, (0.28f * 2 + 0.06f * speed) / 2, 0.01f);
  // The point moved right, so its right spring is compressed, and that does not pull.
  EXPECT_EQ(Shift(3, 2), Vec3(0));
  RunFrames(600);
  for (int i = 0; i < 30; ++i) EXPECT_LT(glm::length(Shift(i / 6, i % 6)), 0.3f) << i;
}

TEST_F(VectorGridTest, TheBorderIsHeldBySpringsOrClamped) {
  const auto anchor = [&](int x, int y) { return Point(x, y).m_GridSpring[2]; };
  EXPECT_EQ(anchor(4, 2).m_Stiffness, 1);
  EXPECT_EQ(anchor(1, 3).m_Stiffness, 0.002f);
  EXPECT_FALSE(anchor(1, 2).IsValid());

  grid.m_ClampEdges = grid.m_CalculateNormals = true;
  grid.m_GridHeight = 5;
  Put(R"({"components": {"VectorGridForce": {"m_VectorGrid": "net", "m_ForceScale": 2, "m_Radius": 500,
                                             "m_Directional": true, "m_ForceDirection": [0, 0, 1]}}})");
  RunFrames(10);
  for (int i = 0; i < 25; ++i) {
    // In a 5 by 5 grid, rows and columns 0 and 4 are the border, the two values divisible by 4.
    const bool border = i / 5 % 4 == 0 || i % 5 % 4 == 0;
    EXPECT_EQ(Shift(i / 5, i % 5).z > 0, !border) << i;
  }
  // Vertex 2 is the middle of the left edge. The raised inside tilts its normal from (0, 0, -1)
  // towards x.
  EXPECT_GT(mesh().normals.at(2).x, 0.1f);
}

TEST_F(VectorGridTest, AColourStaysOnScreenUntilTheReset) {
  grid.AddGridForce({0, -20, 0}, Vec3(0), 40, kRed, true);
  EXPECT_EQ(Point(1, 2).m_TargetColor, (Color{1, 0.5f, 0.5f, 1}));
  RunFrames();
  // One frame covers a tenth of the way from white's 1 to the target's 0.
  EXPECT_FLOAT_EQ(mesh().colors.at(2 * 6 + 2).g, 0.9f);
  RunFrames(100);
  const Bitmap shot = Shot();
  EXPECT_LT(PixelAt(shot, 0, -20)[1], 20);
  EXPECT_EQ(PixelAt(shot, 35, 35), kWhitePixel);
  EXPECT_EQ(PixelAt(shot, 45, 35), kBlackPixel);

  Point(2, 2).AdjustPosition({3, 0, 0});
  RunFrames();
  grid.Reset();
  RunFrames();
  EXPECT_EQ(mesh().vertices.at(2 * 6 + 2), Vec3(-10, -20, 0));
  EXPECT_EQ(PixelAt(Shot(), 0, -20), kWhitePixel);
}

TEST(VectorGridSpringTest, TheFastRootIsNearTheTrueOne) {
  EXPECT_EQ(VectorGridSpring::SqrtFast(0), 0);
  for (float z = 1e-12f; z < 1e12f; z *= 1.37f)
    EXPECT_NEAR(VectorGridSpring::SqrtFast(z) / std::sqrt(z), 1, 0.002f);
}

}  // namespace
}  // namespace jv
