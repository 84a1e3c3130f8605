#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace jv {

// Plays music on one looping source and effects on a pool of sources, all on its own node, and keeps the two
// mute switches in the preferences. The application adds the one instance. Playing a clip that is missing
// throws.
class Sound2D : public Component {
 public:
  // Both return the play's id. Ids start at 1 and are never given twice.
  static int PlayEffect(const std::string& clipPath, bool isLoop, float delay, float volume);
  static int PlayEffect(const std::string& clipPath, float delay = 0);
  static void StopEffect(int playId);
  static void StopAllEffect();
  static bool IsEffectPlaying(int playId);
  static float GetEffectTime(int playId);
  // None from the frame after the play has ended.
  static AudioSource* QueryEffect(int playId);

  // Cross-fades from the music that is playing, unless that is the same clip.
  static void PlayBackground(const std::string& clipPath, float volume, float fadeInDuration,
                             float lastFadeoutDuration);
  static void StopBackground();

  // What is muted plays on, unheard.
  static bool IsSoundEffectMute();
  static void SetIsSoundEffectMute(bool mute);
  static bool IsBackgroundMute();
  static void SetIsBackgroundMute(bool mute);

  void OnCreate() override;
  void OnFrame() override;

 private:
  static AudioSource& TakeEffectSource();

  static inline Ref<Sound2D> _instance;
  // Each switch is read from the preferences once.
  static inline bool sFirstReadSoundEffectMute = true;
  static inline bool sIsSoundEffectMute = false;
  static inline bool sFirstReadBackgroundMute = true;
  static inline bool sIsBackgroundMute = false;
  static inline Ref<AudioSource> sAudioBackgroundSource;
  static inline std::string sLastClipResName;
  // The plays that may still be sounding, by id, and the pool that their sources come from.
  static inline std::map<int, Ref<AudioSource>> sAudioEffectSources;
  static inline std::vector<Ref<AudioSource>> sAudioEffectSourceBuffer;
  static inline int sAutomaticId = 0;

  // The plays that OnFrame has found ended; empty between frames.
  std::vector<int> mWaitRemoveList;
};

}  // namespace jv
