#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace jv {

class PathAnimator;
class SkeletonGraphic;

// One child of the controller: its path, and the first skeleton below it.
struct BirdPath {
  Ref<PathAnimator> path;
  Ref<SkeletonGraphic> birdSpine;
};

// Flies the paths of its children one at a time, in random order and with a pause before each. A flight is
// over at its path's event "end". It takes stock of its children, and sends the first birds off, in OnStart.
class BirdPathController : public Component {
 public:
  void OnStart() override;

 private:
  void Fly();
  // Never the current one, unless it is the only one.
  int DrawNextPath() const;
  void TakeOff() const;

  std::vector<BirdPath> pathList;
  // -1 before the first flight.
  int currentIndex = -1;
};

}  // namespace jv
