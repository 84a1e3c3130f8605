/*
 * Sends the device the volume while at least one listener exists and 0 otherwise, again after each
 * change of either.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"

namespace jv {

void AudioListener::SetVolume(float volume) {
  sVolume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioListener::OnCreate() {
  ++sCount;
  ApplyVolume();
}

void AudioListener::OnDestroy() {
  --sCount;
  ApplyVolume();
}

void AudioListener::ApplyVolume() { AudioDevice::SetGain(sCount > 0 ? sVolume : 0); }

}  // namespace jv
