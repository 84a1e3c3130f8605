#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace jv {

class PathAnimator;
class SkeletonGraphic;

// An animal that walks the path on its node, drawn by the first skeleton below it. At the path's event "idle"
// it stands for a while; at "end" it vanishes, and later fades in and walks on. It finds both in OnStart, and
// reads the four public fields.
class AnimalPathEvent : public Component {
 public:
  std::string runAniName;
  std::string idleAniName;
  // The least and the most seconds that it stands, and that it stays away.
  Vec2 idleDurationMinMax{0};
  Vec2 pathResetDurationMinMax{0};

  void Read(ComponentFields& fields) override;
  void OnStart() override;

 private:
  void Idle();
  void Vanish();
  // Stops on the path for a time drawn from the range. Kept as a small function object, `then` lets the wait
  // allocate nothing.
  template <class Then>
  void Wait(Vec2 minMax, Then then);

  Ref<SkeletonGraphic> animalSpine;
  Ref<PathAnimator> mPath;
};

}  // namespace jv
