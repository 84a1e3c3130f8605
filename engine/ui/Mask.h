#pragma once

#include "engine/render/Visual.h"

namespace jv {

// Nothing on or below its node is drawn or hit outside the node's rectangle, taken upright on the screen.
class Mask : public Visual {
 public:
  void Modify(DrawState& state) const override;
};

}  // namespace jv
