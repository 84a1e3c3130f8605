/*
 * Feeds a grid with a steady push by handing the node's world position and the settings to one of
 * the two AddGridForce overloads each frame.
 */
#include "framework/ui/grid/VectorGridForce.h"

#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<VectorGridForce> kType("VectorGridForce");

}  // namespace

void VectorGridForce::Read(ComponentFields& fields) {
  fields.Read("m_VectorGrid", m_VectorGrid);
  fields.Read("m_ForceScale", m_ForceScale);
  fields.Read("m_Directional", m_Directional);
  fields.Read("m_ForceDirection", m_ForceDirection);
  fields.Read("m_Radius", m_Radius);
  fields.Read("m_Color", m_Color);
  fields.Read("m_HasColor", m_HasColor);
}

void VectorGridForce::OnFrame() {
  if (!m_VectorGrid) return;
  const Vec3 position = transform().position();
  if (m_Directional) {
    // The direction is not normalized, so its length counts too: (0, 2, 0) at a scale of 3 pushes
    // with 6.
    m_VectorGrid->AddGridForce(position, m_ForceDirection * m_ForceScale, m_Radius, m_Color, m_HasColor);
  } else {
    m_VectorGrid->AddGridForce(position, m_ForceScale, m_Radius, m_Color, m_HasColor);
  }
}

}  // namespace jv
