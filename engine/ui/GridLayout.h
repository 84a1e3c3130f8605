#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace jv {

// Keeps its node's active children in equal cells, row by row, with the whole grid in the middle of the node.
class GridLayout : public Component {
 public:
  void Read(ComponentFields& fields) override;
  void OnCreate() override { Arrange(); }
  void OnAfterFrame() override { Arrange(); }

 private:
  void Arrange();

  Vec2 mCell{100};
  Vec2 mSpacing{0};
  int mColumns = 1;
};

}  // namespace jv
