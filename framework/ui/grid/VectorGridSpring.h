#pragma once

namespace jv {

class VectorGridPoint;

// A damped spring between two points of a VectorGrid, or from a point to its rest position. It only pulls.
class VectorGridSpring {
 public:
  enum class GridSpringType { Right, Up, OriginalPosition, Max };

  // Its length at rest is the distance between the points' rest positions, times the scalar.
  void Init(VectorGridPoint& point1, VectorGridPoint& point2, GridSpringType type, float stiffness,
            float damping, float restDistanceScalar);
  // Adds its pull to the points' accelerations.
  void Update() const;
  void Reset() { m_Point1 = m_Point2 = nullptr; }
  bool IsValid() const { return m_Point1 != nullptr; }

  // The square root, to within 0.2 %.
  static float SqrtFast(float z);

  VectorGridPoint* m_Point1 = nullptr;
  VectorGridPoint* m_Point2 = nullptr;
  GridSpringType m_SpringType = GridSpringType::Right;
  float m_Stiffness = 0;
  float m_Damping = 0;
  float m_RestDistance = 0;
  // Its square.
  float m_RestDistance_2 = 0;
};

}  // namespace jv
