/*
 * Playback is a start time that isPlaying and time compare with the real-time clock. Sound, called
 * by Play and OnAfterFrame, makes the voice follow that clock: it creates the voice once the start
 * has come and a device is open, then feeds it. Stop drops both start and voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Voice.h"
#include "engine/core/Time.h"

namespace jv {
namespace {

// The device runs a little behind the engine, so a voice is kept this long after its clip's end.
constexpr double kTail = 0.25;

}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  mVolume = std::clamp(volume, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::SetMute(bool mute) {
  mMute = mute;
  ApplyGain();
}

void AudioSource::Play(float delay) {
  Stop();
  if (!mClip) return;
  mStart = Time::realtimeSinceStartup() + std::max(delay, 0.0f);
  Sound();
}

void AudioSource::Stop() {
  mStart.reset();
  mVoice.reset();
}

// A start is set only when there is a clip, so mClip is not null here.
bool AudioSource::isPlaying() const { return mStart && (loop || Elapsed() < mClip->length()); }

float AudioSource::time() const {
  return isPlaying() ? static_cast<float>(std::fmod(std::max(Elapsed(), 0.0), mClip->length())) : 0;
}

double AudioSource::Elapsed() const { return Time::realtimeSinceStartup() - *mStart; }

void AudioSource::Sound() {
  if (!mStart || Elapsed() < -kTimeTolerance) return;
  // Skips whole rounds, so that clearing loop later lets the current one finish: 23 seconds into a
  // 10 second clip, the start moves on by 20.
  if (loop && Elapsed() >= mClip->length()) *mStart += Elapsed() - time();
  if (Elapsed() > mClip->length() + kTail) return Stop();
  if (!AudioDevice::isOpen()) return;
  if (!mVoice) {
    mVoice = std::make_unique<Voice>(mClip);
    ApplyGain();
  }
  mVoice->Feed(loop);
}

void AudioSource::ApplyGain() {
  if (mVoice) mVoice->SetGain(mMute ? 0 : mVolume);
}

}  // namespace jv
