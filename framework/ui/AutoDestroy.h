#pragma once

#include "engine/scene/Component.h"

namespace jv {

// Destroys its node a while after it has started. Reads the field `Delay`.
class AutoDestroy : public Component {
 public:
  void Read(ComponentFields& fields) override;
  void OnStart() override;

  float Delay = 2;
};

}  // namespace jv
