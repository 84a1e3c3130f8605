/*
 * Draws a textured triangle through a node and reads pixels back, then breaks the mesh to see that
 * the rest of the frame survives, and samples random points to see that larger triangles get more
 * of them.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/StageTest.h"

namespace jv {
namespace {

using MeshTest = StageTest;

TEST_F(MeshTest, ATexturedTriangleIsDrawnUprightWhereItsNodeIs) {
  Node& node =
      Put(R"({"position": [-80, -80], "scale": 2, "components": {"MeshFilter": {}, "MeshRenderer": {}}})");
  Bitmap redOverGreen(1, 8, kRedPixel);
  for (int row = 4; row < 8; ++row) redOverGreen.At(0, row) = kGreenPixel;
  node.RequireComponent<MeshRenderer>().texture = Texture::Create(redOverGreen);
  const auto mesh = node.RequireComponent<MeshFilter>().mesh =
      std::make_shared<Mesh>(Mesh{.vertices = {{0, 0, 0}, {50, 0, 0}, {0, 50, 0}},
                                  .uvs = {{0, 0}, {1, 0}, {0, 1}},
                                  .triangles = {0, 1, 2}});
  mesh->RecalculateBounds();
  const Bitmap shot = Shot();
  // On the screen the corners are (-80, -80), (20, -80) and (-80, 20). This point is at v = 5/100,
  // in the green lower half; the next is at v = 0.8, in the red.
  EXPECT_EQ(PixelAt(shot, 0, -75), kGreenPixel);
  EXPECT_EQ(PixelAt(shot, -75, 0), kRedPixel);
  EXPECT_EQ(PixelAt(shot, 0, 0), kBlackPixel);

  // A broken mesh takes nothing else with it.
  Put(R"({"size": [10, 10], "components": {"Image": {}}})");
  // One past the last of three vertices.
  mesh->triangles[2] = 3;
  expectedFaults = 1;
  EXPECT_EQ(PixelAt(Shot(), 0, 0), kWhitePixel);
}

TEST_F(MeshTest, RandomPointsSpreadEvenlyByArea) {
  EXPECT_EQ(Mesh().RandomPoint(), Vec3(0));
  const Mesh mesh{.vertices = {{0, 0, 0}, {0, 1, 0}, {3, 0, 0}, {-1, 0, 0}}, .triangles = {0, 1, 2, 0, 1, 3}};
  int onTheLeft = 0;
  for (int i = 0; i < 2000; ++i) {
    const Vec3 point = mesh.RandomPoint();
    ASSERT_TRUE(point.y >= 0 && point.y + std::max(point.x / 3, -point.x) <= 1.0001f);
    onTheLeft += point.x < 0;
  }
  // The areas are 1.5 and 0.5, so a quarter of the 2000 points is expected on the left.
  EXPECT_NEAR(onTheLeft, 500, 70);
}

}  // namespace
}  // namespace jv
