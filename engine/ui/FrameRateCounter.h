#pragma once

#include "engine/scene/Component.h"

namespace jv {

// Writes the frames a second of real time into the Text on its node, twice a second.
class FrameRateCounter : public Component {
 public:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Restart();

  double mSince = 0;
  int mFrames = 0;
};

}  // namespace jv
