/*
 * Renders the device by hand in step with the engine's frames, so sound and game advance by the
 * same time.
 */
#include "tests/support/SoundTest.h"

#include <cmath>
#include <numeric>

#include "engine/host/Engine.h"

namespace jv {

std::vector<float> SoundTest::Listen(double seconds) {
  std::vector<float> mix;
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
    const std::vector<float> samples = mDevice.Render(kFrame);
    mix.insert(mix.end(), samples.begin(), samples.end());
    RunFrames();
  }
  return mix;
}

float SoundTest::Loudness(double seconds) {
  // A sine of amplitude 0.5 has a mean square of 0.125. At half volume the power is a quarter of
  // that, and the root gives 0.5.
  constexpr float kPowerOfTone = 0.5f * 0.5f / 2;
  // The mixer glides to a new volume, so the first half is left out.
  Listen(seconds / 2);
  const std::vector<float> mix = Listen(seconds / 2);
  const float power = std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0f) / mix.size();
  return std::sqrt(power / kPowerOfTone);
}

void SoundTest::Stall(float seconds) {
  mDevice.Render(seconds);
  Engine::Frame(seconds);
}

}  // namespace jv
