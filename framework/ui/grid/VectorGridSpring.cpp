/*
 * Turns the stretch of a spring into forces on its points. Init fixes the rest length, and Update
 * then reads positions and velocities and only adds to accelerations, so the springs of a frame
 * can run in any order.
 */
#include "framework/ui/grid/VectorGridSpring.h"

#include <bit>
#include <cstdint>

#include "engine/core/Vectors.h"
#include "framework/ui/grid/VectorGridPoint.h"

namespace jv {

void VectorGridSpring::Init(VectorGridPoint& point1, VectorGridPoint& point2, GridSpringType type,
                            float stiffness, float damping, float restDistanceScalar) {
  m_Point1 = &point1;
  m_Point2 = &point2;
  m_SpringType = type;
  m_Stiffness = stiffness;
  m_Damping = damping;
  m_RestDistance = glm::distance(point1.m_OriginalPosition, point2.m_OriginalPosition) * restDistanceScalar;
  m_RestDistance_2 = m_RestDistance * m_RestDistance;
}

void VectorGridSpring::Update() const {
  if (!IsValid()) return;
  const bool toRest = m_SpringType == GridSpringType::OriginalPosition;
  const Vec3 span = toRest ? m_Point1->m_OriginalPosition - m_Point1->m_Position
                           : m_Point1->m_Position - m_Point2->m_Position;
  const float squaredLength = SquaredLength(span);
  // A slack spring does nothing, not even damp. This also keeps a length of 0 from reaching the
  // division below.
  if (squaredLength <= m_RestDistance_2) return;
  const float length = SqrtFast(squaredLength);
  // At a rest length of 0.1, a length of 0.15 and a stiffness of 0.28, the pull is 0.05 * 0.28 =
  // 0.014.
  const Vec3 pull = span / length * (length - m_RestDistance) * m_Stiffness;
  if (toRest) return m_Point1->ApplyForce(pull - m_Point1->m_Velocity * m_Damping);
  const Vec3 force = pull - (m_Point2->m_Velocity - m_Point1->m_Velocity) * m_Damping;
  // Opposite forces draw the two points together, as the span leads from the second to the first.
  m_Point1->ApplyForce(-force);
  m_Point2->ApplyForce(force);
}

float VectorGridSpring::SqrtFast(float z) {
  if (z == 0) return 0;
  // A guess at the inverse root from the number's bits, and one step of Newton's method.
  const auto guess = std::bit_cast<float>(0x5f375a86u - (std::bit_cast<std::uint32_t>(z) >> 1));
  // The guess nears 1 / sqrt(z), and the last factor z turns that into the root: for 4, about 0.5
  // * 4 = 2.
  return guess * (1.5f - 0.5f * z * guess * guess) * z;
}

}  // namespace jv
