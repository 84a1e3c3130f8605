#pragma once

#include "engine/core/Color.h"

namespace jv {

// KwUtils' way to and from hue, in degrees, and saturation and value, each from 0 to 1.
namespace KwUtils {

// The hue of a grey is 0, and that of black -1.
void RGB2HSV(Color rgb, float& h, float& s, float& v);
// A negative hue is mirrored: -30 is 30.
Color HSV2RGB(float h, float s, float v, float alpha);

}  // namespace KwUtils
}  // namespace jv
