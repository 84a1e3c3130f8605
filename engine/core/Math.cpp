/*
 * Multiplies three single-axis rotations; the rightmost factor, z, acts on a vector first.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace jv {

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

}  // namespace jv
