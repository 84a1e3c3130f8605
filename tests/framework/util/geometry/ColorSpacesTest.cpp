/*
 * Converts colours to hue, saturation and value and back, checking known hues first and then a
 * round trip over an even sample of the colour cube.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "framework/util/geometry/ColorSpaces.h"

namespace jv {
namespace {

Vec3 Hsv(Color color) {
  Vec3 hsv;
  KwUtils::RGB2HSV(color, hsv.x, hsv.y, hsv.z);
  return hsv;
}

TEST(ColorSpacesTest, KnownColoursHaveTheirHues) {
  EXPECT_EQ(Hsv({1, 0.5f, 0}), Vec3(30, 1, 1));
  EXPECT_EQ(Hsv({0.25f, 0.5f, 0.25f}), Vec3(120, 0.5f, 0.5f));
  EXPECT_EQ(Hsv({1, 0, 1}), Vec3(300, 1, 1));
  EXPECT_EQ(Hsv({0.5f, 0.5f, 0.5f}), Vec3(0, 0, 0.5f));
  // Black has no hue and is marked with -1, unlike grey, which gets 0.
  EXPECT_EQ(Hsv(kBlack), Vec3(-1, 0, 0));
  // The sign of a hue is ignored and full turns are taken off, while saturation and value are
  // limited to 1.
  for (const float hue : {30.0f, -30.0f, 390.0f})
    EXPECT_EQ(KwUtils::HSV2RGB(hue, 2, 2, 0.25f), (Color{1, 0.5f, 0, 0.25f}));
}

TEST(ColorSpacesTest, EveryColourComesBack) {
  // Six levels per channel, 51 apart, reach from 0 to 255.
  for (int i = 0; i < 6 * 6 * 6; ++i) {
    const Color color = Color::FromBytes(i % 6 * 51, i / 6 % 6 * 51, i / 36 * 51);
    const Vec3 hsv = Hsv(color);
    const Color back = KwUtils::HSV2RGB(hsv.x, hsv.y, hsv.z, 1);
    EXPECT_LT(glm::length(Vec3(back.r - color.r, back.g - color.g, back.b - color.b)), 1e-5f) << i;
  }
}

}  // namespace
}  // namespace jv
