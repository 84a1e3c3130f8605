#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace jv {

class AudioClip;
class Voice;

// Plays one clip at a time, when asked to; keep it on an active node. Whether it plays and how far it has got
// follow the engine's real time, not the device, so they are the same with sound, without, and on a virtual
// clock.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  bool loop = false;

  // Stops what is playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return mVolume; }
  void SetVolume(float volume);
  void SetMute(bool mute);

  // Plays the clip from its beginning, after the delay if that is above 0.
  void Play(float delay = 0);
  void Stop();
  // Also while it is muted or waits for its delayed start.
  bool isPlaying() const;
  // The playback position in seconds; 0 unless it plays.
  float time() const;

  void OnAfterFrame() override { Sound(); }

 private:
  double Elapsed() const;
  void Sound();
  void ApplyGain();

  std::shared_ptr<AudioClip> mClip;
  float mVolume = 1;
  bool mMute = false;
  // The real time at which the clip's current round begins; none once it has stopped or ended.
  std::optional<double> mStart;
  std::unique_ptr<Voice> mVoice;
};

}  // namespace jv
