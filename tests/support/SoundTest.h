#pragma once

#include <vector>

#include "engine/audio/AudioDevice.h"
#include "tests/support/EngineTest.h"

namespace jv {

// An EngineTest that can hear. The mix moves on only in the frames that Listen and Loudness run.
class SoundTest : public EngineTest {
 protected:
  // Runs frames, and returns their mix as mono samples.
  std::vector<float> Listen(double seconds);
  // Runs frames, and returns the loudness of their second half: 1 for "audio/tone" at full volume.
  float Loudness(double seconds = 0.1);
  // One frame that takes this long, while the device plays on.
  void Stall(float seconds);

 private:
  AudioDevice mDevice{AudioDevice::Kind::Loopback};
};

}  // namespace jv
