/*
 * Moves one point of the grid by a frame at a time. Forces add up in m_Acceleration until
 * UpdatePositionAndColor spends and clears them, so all pushes and springs of a frame must come
 * before it.
 */
#include "framework/ui/grid/VectorGridPoint.h"

#include "engine/core/Vectors.h"

namespace jv {

void VectorGridPoint::Init(Vec3 position, float mass, float velocityDamping) {
  m_Position = m_OriginalPosition = position;
  m_Velocity = m_Acceleration = Vec3(0);
  m_Color = m_TargetColor = kWhite;
  m_InverseMass = mass > 0 ? 1 / mass : 0;
  m_Damping = m_DefaultDamping = velocityDamping;
}

void VectorGridPoint::ConnectTo(VectorGridPoint& other, SpringType type, float stiffness, float damping,
                                float restDistanceScalar) {
  m_GridSpring.at(static_cast<std::size_t>(type))
      .Init(*this, other, type, stiffness, damping, restDistanceScalar);
}

void VectorGridPoint::UpdateSprings() const {
  for (const VectorGridSpring& spring : m_GridSpring) spring.Update();
}

void VectorGridPoint::UpdatePositionAndColor() {
  constexpr float kColorShareAFrame = 0.1f;
  // A clamped point ignores its forces but still changes colour.
  if (!m_Clamped) {
    m_Velocity += m_Acceleration;
    m_Position += m_Velocity;
    m_Acceleration = Vec3(0);
    // The limit is a squared speed, so motion stops below 0.001 units a frame.
    if (SquaredLength(m_Velocity) < s_MinVelocity) m_Velocity = Vec3(0);
    m_Velocity *= m_Damping;
    m_Damping = m_DefaultDamping;
  }
  // Closes a tenth of the gap each frame, so about 35 % of it is left after 10 frames.
  m_Color = Mix(m_Color, m_TargetColor, kColorShareAFrame);
}

void VectorGridPoint::AdjustPosition(Vec3 amount) {
  m_Position += amount;
  m_OriginalPosition += amount;
}

Color Mix(Color from, Color to, float share) {
  return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share),
          Lerp(from.a, to.a, share)};
}

}  // namespace jv
