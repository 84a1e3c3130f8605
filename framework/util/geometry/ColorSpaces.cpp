/*
 * Converts colours between RGB and HSV by splitting the hue circle into six sectors of 60 degrees.
 * Alpha is ignored one way and passed through the other.
 */
#include "framework/util/geometry/ColorSpaces.h"

#include <algorithm>
#include <cmath>

namespace jv {

void KwUtils::RGB2HSV(Color rgb, float& h, float& s, float& v) {
  constexpr float kGreyUpTo = 0.001f;
  v = std::max({rgb.r, rgb.g, rgb.b});
  if (v == 0) {
    s = 0;
    h = -1;
    return;
  }
  const float delta = v - std::min({rgb.r, rgb.g, rgb.b});
  s = delta / v;
  // The largest channel sets the base, 0, 2 or 4, and the other two the offset. For (1, 0, 0.5)
  // this is -0.5, so the hue is -30 + 360 = 330.
  const float sixths = delta <= kGreyUpTo ? 0
                       : rgb.r == v       ? (rgb.g - rgb.b) / delta
                       : rgb.g == v       ? 2 + (rgb.b - rgb.r) / delta
                                          : 4 + (rgb.r - rgb.g) / delta;
  h = sixths * 60 + (sixths < 0 ? 360.0f : 0.0f);
}

Color KwUtils::HSV2RGB(float h, float s, float v, float alpha) {
  s = std::clamp(s, 0.0f, 1.0f);
  v = std::clamp(v, 0.0f, 1.0f);
  if (s == 0) return {v, v, v, alpha};
  // fmod keeps this below 6, so the last return covers the sector from 5. A hue of 330 with s = v
  // = 1 gives 5.5, and so (1, 0, 0.5).
  const float sixths = std::fmod(std::abs(h), 360.0f) / 60;
  const float within = sixths - std::floor(sixths);
  const float low = v * (1 - s);
  const float falling = v * (1 - s * within);
  const float rising = v * (1 - s * (1 - within));
  if (sixths < 1) return {v, rising, low, alpha};
  if (sixths < 2) return {falling, v, low, alpha};
  if (sixths < 3) return {low, v, rising, alpha};
  if (sixths < 4) return {low, falling, v, alpha};
  if (sixths < 5) return {rising, low, v, alpha};
  return {v, low, falling, alpha};
}

}  // namespace jv
