#pragma once

#include "engine/scene/Component.h"

namespace jv {

// The scene's switch for pointer input, which flows while one of these is enabled.
class InputDispatcher : public Component {
 public:
  static bool inputOn();

  void OnCreate() override;
};

}  // namespace jv
