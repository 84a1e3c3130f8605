#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <vector>

namespace jv {
namespace {

// The texture coordinates of a point of a quad, as the GPU interpolates them between its corners.
Vec2 UvAt(const DrawList& list, Vec2 pixel) {
  const Vertex& first = list.vertices()[0];
  const Vertex& third = list.vertices()[2];
  return glm::mix(first.uv, third.uv, (pixel - first.position) / (third.position - first.position));
}

TEST(DrawListTest, AnUprightQuadIsCutToItsClipWithTheSameTexturesAtEachPixel) {
  struct Case {
    const char* name;
    Affine toPixels;
    Rect rect;
    Rect clip;
  };
  // The last is a canvas at the foot of a tall screen, as the village's menu bar: a cut that lands on the
  // edge of the texture must not step outside it.
  const Case cases[] = {
      {"wider than the screen", {{2, 0}, {0, 2}, {100, 100}}, {{-100, -10}, {100, 10}}, {{0, 0}, {200, 200}}},
      {"flipped, in a mask",
       {{-1, 0}, {0, -1}, {100, 100}},
       {{-80, -80}, {80, 80}},
       {{20.4f, 50}, {150, 70.6f}}},
      {"menu bar",
       {{0.9375f, 0}, {0, -0.9375f}, {360, 1680}},
       {{-560, 0}, {560, 140}},
       {{0, 0}, {720, 1680}}},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (const float scale : {0.58125f, 0.781219f, 1.3f / 3, 2.1f}) {
    for (const float foot : {1000.3f, 1679.7f, 1920.0f}) {
      all.push_back({"scaled canvas",
                     {{scale, 0}, {0, -scale}, {360.1f, foot}},
                     {{-1000, 0}, {1000, 140}},
                     {{0, 0}, {720, foot}}});
    }
  }
  for (const auto& [name, toPixels, rect, clip] : all) {
    DrawList whole;
    whole.Begin({2000, 2000});
    whole.AddQuad({.clip = {{-1000, -1000}, {3000, 3000}}}, toPixels, rect, kWholeTexture,
                  {255, 255, 255, 255});
    DrawList cut;
    cut.Begin({2000, 2000});
    cut.AddQuad({.clip = clip}, toPixels, rect, kWholeTexture, {255, 255, 255, 255});

    // The corners may stray from the clip by what rounding leaves, which the GPU clips away.
    const Rect pixels{glm::round(clip.min) - 1e-3f, glm::round(clip.max) + 1e-3f};
    for (const Vertex& vertex : cut.vertices()) {
      EXPECT_TRUE(pixels.Contains(vertex.position)) << name;
      EXPECT_TRUE(vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1) << name;
      const Vec2 uv = UvAt(whole, vertex.position);
      EXPECT_NEAR(vertex.uv.x, uv.x, 1e-5f) << name;
      EXPECT_NEAR(vertex.uv.y, uv.y, 1e-5f) << name;
    }
  }

  // A turned quad is left whole: the GPU clips it.
  DrawList turned;
  turned.Begin({200, 200});
  const Affine toPixels = Affine::Placed({100, 100}, 30, Vec2(1));
  const Rect rect{{-150, -150}, {150, 150}};
  turned.AddQuad({.clip = {{0, 0}, {200, 200}}}, toPixels, rect, kWholeTexture, {255, 255, 255, 255});
  ASSERT_EQ(turned.vertices().size(), 4u);
  EXPECT_EQ(turned.vertices()[0].position, toPixels(rect.min));
}

}  // namespace
}  // namespace jv
