/*
 * Maps glm's noise from about -1..1 to 0..1, clamping any overshoot.
 */
#include "engine/core/Noise.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace jv {

float PerlinNoise(float x, float y) {
  return std::clamp(glm::perlin(glm::vec2(x, y)) * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace jv
