#pragma once

#include "framework/ui/grid/VectorGrid.h"

namespace jv {

// Every frame, pushes a force into a grid from where its node is. Reads all its fields; `m_VectorGrid` names
// a node.
class VectorGridForce : public Component {
 public:
  void Read(ComponentFields& fields) override;
  void OnFrame() override;

  Ref<VectorGrid> m_VectorGrid;
  float m_ForceScale = 0;
  // Whether it pushes along `m_ForceDirection`, rather than away from the node.
  bool m_Directional = false;
  Vec3 m_ForceDirection{0};
  float m_Radius = 0;
  Color m_Color;
  bool m_HasColor = false;
};

}  // namespace jv
