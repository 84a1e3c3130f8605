/*
 * Keeps the one OpenAL device and context in file-wide state, which the static methods reach
 * without an object. When opening fails, both end up null: SetGain then only stores its value, and
 * Render returns silence. The stored gain outlives a device, so the constructor applies it to each
 * new one.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

#include "engine/core/Log.h"

namespace jv {
namespace {

ALCdevice* sDevice = nullptr;
ALCcontext* sContext = nullptr;
// Silent until the first SetGain, even with a device open.
float sGain = 0;

constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_MONO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      AudioDevice::kLoopbackRate,
                                      0};

}  // namespace

AudioDevice::AudioDevice(Kind kind) {
  const bool loopback = kind == Kind::Loopback;
  sDevice = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (sDevice) sContext = alcCreateContext(sDevice, loopback ? kLoopbackFormat : nullptr);
  if (sContext && alcMakeContextCurrent(sContext)) {
    SetGain(sGain);
  } else {
    Log::Warning("No sound device could be opened, so nothing will be heard");
    Close();
  }
}

AudioDevice::~AudioDevice() { Close(); }

void AudioDevice::Close() {
  // The context is released before it is destroyed, and destroyed before its device closes.
  alcMakeContextCurrent(nullptr);
  if (sContext) alcDestroyContext(sContext);
  if (sDevice) alcCloseDevice(sDevice);
  sContext = nullptr;
  sDevice = nullptr;
}

bool AudioDevice::isOpen() { return sContext != nullptr; }

void AudioDevice::SetGain(float gain) {
  sGain = gain;
  if (isOpen()) alListenerf(AL_GAIN, gain);
}

std::vector<float> AudioDevice::Render(float seconds) {
  // Half a second gives 22050 samples, zeros until the device fills them.
  std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * kLoopbackRate)));
  if (isOpen()) alcRenderSamplesSOFT(sDevice, samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

}  // namespace jv
