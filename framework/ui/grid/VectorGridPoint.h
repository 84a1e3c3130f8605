#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "framework/ui/grid/VectorGridSpring.h"

namespace jv {

// A point mass of a VectorGrid. Its unit of time is the frame. Springs point at it, so it must stay in place.
class VectorGridPoint {
 public:
  using SpringType = VectorGridSpring::GridSpringType;

  // A squared speed below this is no motion.
  static constexpr float s_MinVelocity = 1e-6f;

  // At rest and white; its springs stay. Without a mass above 0 no force moves it.
  void Init(Vec3 position, float mass, float velocityDamping);
  // Replaces its spring of that kind.
  void ConnectTo(VectorGridPoint& other, SpringType type, float stiffness, float damping,
                 float restDistanceScalar);
  void ApplyForce(Vec3 force) { m_Acceleration += force * m_InverseMass; }
  void UpdateSprings() const;
  void UpdatePositionAndColor();
  // Moves its rest position along with it.
  void AdjustPosition(Vec3 amount);

  std::array<VectorGridSpring, static_cast<std::size_t>(SpringType::Max)> m_GridSpring;
  Vec3 m_Position{0};
  Vec3 m_OriginalPosition{0};
  Vec3 m_Velocity{0};
  Vec3 m_Acceleration{0};
  Color m_Color;
  Color m_TargetColor;
  float m_InverseMass = 0;
  // The factor on its velocity, in this frame and as a rule.
  float m_Damping = 0;
  float m_DefaultDamping = 0;
  bool m_Clamped = false;
};

// The share of the way from one colour to another.
Color Mix(Color from, Color to, float share);

}  // namespace jv
