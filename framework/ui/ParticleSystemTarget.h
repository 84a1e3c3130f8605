#pragma once

#include "engine/scene/Node.h"

namespace jv {

class ParticleSystem;

// Every frame, pulls the particles of its node's system towards `Target`, the harder the older they are.
// Reads the fields `Speed`, `SpeedSmoothness` and `Target` (a node).
class ParticleSystemTarget : public Component {
 public:
  void Read(ComponentFields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

  // A particle has arrived when its age to the power of SpeedSmoothness, times Speed, is 1.
  float Speed = 1;
  float SpeedSmoothness = 1;
  Ref<Node> Target;
  // Raised once: when a single particle is left, or when the last ones have gone together.
  Event<> callBack;

 private:
  Ref<ParticleSystem> currentParticleSystem;
  bool isCallback = false;
  bool mHadParticles = false;
};

}  // namespace jv
