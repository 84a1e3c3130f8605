/*
 * Both ranges draw from one generator, so a seed determines the draws that follow it.
 */
#include "engine/core/Random.h"

#include <random>

namespace jv {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device()()};
  return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
  // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution<float>()(Generator());
}

}  // namespace jv
