#pragma once

#include "engine/scene/Component.h"

namespace jv {

// For an empty scene between two large ones: when it starts it frees what the earlier scene held.
class LoadingBlankScene : public Component {
 public:
  void OnStart() override;
};

}  // namespace jv
