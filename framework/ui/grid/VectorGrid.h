#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/ui/grid/VectorGridPoint.h"

namespace jv {

struct Mesh;

// A mesh of point masses and springs, across which forces ripple and fade. Its node needs a MeshFilter and a
// MeshRenderer. It is built at its start, and again when its width or height has changed; it steps once a
// frame. Reads its settings, from `m_GridWidth` to `m_CalculateNormals`.
class VectorGrid : public Component {
 public:
  // Both act on the points within the radius, which is in the grid's units, the more the nearer they are. A
  // colour tints them for good. The first pushes away from the position, and the second in one direction.
  void AddGridForce(Vec3 worldPosition, float force, float radius, Color color, bool hasColor);
  void AddGridForce(Vec3 worldPosition, Vec3 force, float radius, Color color, bool hasColor);
  // Puts every point back where it started, at rest and white.
  void Reset();

  void Read(ComponentFields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  // In points.
  int m_GridWidth = 16;
  int m_GridHeight = 16;
  // Between neighbouring points.
  float m_GridScale = 0.1f;
  float m_VectorGridPointMass = 1;
  float m_VelocityDamping = 0.98f;
  // The springs between neighbours.
  float m_SpringStiffness = 0.28f;
  float m_SpringDamping = 0.06f;
  // Those that hold the border in place, unless it is clamped there.
  float m_EdgeSpringStiffness = 1;
  float m_EdgeSpringDamping = 0.1f;
  bool m_ClampEdges = false;
  // Those that lead every so many rows and columns back to their places.
  float m_LooseSpringStiffness = 0.002f;
  float m_LooseSpringDamping = 0.002f;
  int m_LooseSpringInterval = 3;
  float m_RestDistanceScalar = 1;
  // Whether the normals follow the motion.
  bool m_CalculateNormals = false;

  // By x, then by y.
  std::vector<std::vector<VectorGridPoint>> m_VectorGridPoints;

 private:
  bool IsBuilt() const;
  void Build();
  void Connect(int x, int y);
  void BuildMesh();
  void FillMesh();
  VectorGridPoint& PointAt(int x, int y);
  template <class Visit>
  void ForEachPoint(Visit visit);
  template <class ForceAt>
  void Push(Vec3 worldPosition, float radius, Color color, bool hasColor, ForceAt forceAt);

  // A point's vertex has the index x * height + y.
  std::vector<Vec3> m_Vertices;
  std::vector<Color> m_VertexColors;
  std::vector<int> m_Triangles;
  std::vector<Vec2> m_UVs;
  std::shared_ptr<Mesh> m_Mesh;
  // Where the first column and the first row are stored.
  int m_XRowStart = 0;
  int m_YRowStart = 0;
};

}  // namespace jv
