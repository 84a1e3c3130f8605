#pragma once

#include "engine/scene/Component.h"

namespace jv {

// The player's ears: sound is heard while at least one listener exists.
class AudioListener : public Component {
 public:
  // The master volume, from 0 to 1.
  static float volume() { return sVolume; }
  static void SetVolume(float volume);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static void ApplyVolume();

  static inline float sVolume = 1;
  static inline int sCount = 0;
};

}  // namespace jv
