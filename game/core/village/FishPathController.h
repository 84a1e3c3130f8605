#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace jv {

class PathAnimator;

// Plays the paths on and below its node one after the other, without end. It collects them in OnStart.
class FishPathController : public Component {
 public:
  void OnStart() override;

  // Starts the next path, and calls itself when that one's time is up.
  void SwitchPlay();

 private:
  std::vector<Ref<PathAnimator>> paths;
  std::size_t index = 0;
};

}  // namespace jv
