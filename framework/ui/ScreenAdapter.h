#pragma once

#include "engine/scene/Component.h"

namespace jv {

// At creation, insets its node's stretched rectangle by the screen's safe area.
class ScreenAdapter : public Component {
 public:
  void OnCreate() override;
};

}  // namespace jv
