#pragma once

#include <functional>
#include <map>
#include <string>

namespace jv {

class AudioSource;

// Plays sounds by key, through resolvers that the application installs. A key stands for its latest play. A
// sound that cannot be played is logged, and its caller carries on.
class SampleSound2D {
 public:
  struct AudioInfo {
    std::string clipPath;
    bool isLoop = false;
    float delay = 0;
    float volume = 1;
  };
  using EventKey2AudioInfo = std::function<AudioInfo(const std::string& key)>;
  // Answers the clip's path only.
  using EventKey2AudioInfoNoParam = std::function<std::string(const std::string& key)>;

  static inline EventKey2AudioInfo OnKey2Audio;
  static inline EventKey2AudioInfoNoParam OnKey2AudioNoParam;

  static void PlayEffect(const std::string& key);
  static void PlayEffect(const std::string& key, bool isLoop, float delay, float volume);
  static void StopEffect(const std::string& key);
  static void StopAllEffect();
  static bool IsEffectPlaying(const std::string& key);
  static float GetEffectTime(const std::string& key);
  static AudioSource* QueryEffect(const std::string& key);

  static void PlayBackground(const std::string& key, float fadeInDuration, float lastFadeoutDuration);
  static void StopBackground();

  static bool IsSoundEffectMute();
  static void SetIsSoundEffectMute(bool mute);
  static bool IsBackgroundMute();
  static void SetIsBackgroundMute(bool mute);

 private:
  // 0, which no play has, for a key that was not played.
  static int PlayIdOf(const std::string& key);

  static inline std::map<std::string, int> sSoundKeys;
};

}  // namespace jv
