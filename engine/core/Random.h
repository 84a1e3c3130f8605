#pragma once

#include <cstdint>

namespace jv {

// The one source of randomness. It is seeded by the system unless a test seeds it.
class Random {
 public:
  static void Seed(std::uint32_t seed);
  // From min up to but not including max; min when the range is empty.
  static int Range(int min, int max);
  // Anywhere between the two.
  static float Range(float min, float max);
};

}  // namespace jv
