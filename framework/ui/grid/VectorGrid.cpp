/*
 * Simulates a sheet of points joined by springs and shows it as a mesh. Build lays out the points,
 * connects them and makes the triangles. From then on OnFrame gathers the spring forces, moves the
 * points, and copies positions and colours into the mesh. AddGridForce and Reset touch only the
 * points, so their effect shows after the next OnFrame. Springs hold pointers into
 * m_VectorGridPoints, so its vectors must not be resized without connecting everything anew.
 */
#include "framework/ui/grid/VectorGrid.h"

#include "engine/core/Vectors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<VectorGrid> kType("VectorGrid");

constexpr int kLongestSide = 1024;
// A further factor on the velocity of a point, in the frame in which it is pushed.
constexpr float kPushDamping = 0.6f;

using SpringType = VectorGridSpring::GridSpringType;

}  // namespace

template <class Visit>
void VectorGrid::ForEachPoint(Visit visit) {
  for (int x = 0; x < std::ssize(m_VectorGridPoints); ++x) {
    for (int y = 0; y < std::ssize(m_VectorGridPoints[x]); ++y) visit(PointAt(x, y), x, y);
  }
}

// Force and tint fade linearly towards the rim: with a radius of 2, a point at distance 0.5 gets
// the share 1 - 0.5 / 2 = 0.75.
template <class ForceAt>
void VectorGrid::Push(Vec3 worldPosition, float radius, Color color, bool hasColor, ForceAt forceAt) {
  const Vec3 centre = TransformPoint(transform().worldToLocal(), worldPosition);
  ForEachPoint([&](VectorGridPoint& point, int, int) {
    const Vec3 offset = point.m_Position - centre;
    // At a radius of 0 no point passes, so the next line cannot divide by 0.
    if (!(SquaredLength(offset) < radius * radius)) return;
    const float falloff = 1 - glm::length(offset) / radius;
    point.ApplyForce(forceAt(offset) * falloff);
    // Pushes within a frame multiply: two of them turn 0.98 into 0.98 * 0.6 * 0.6 = 0.3528, until
    // an unclamped point's next update restores the default.
    point.m_Damping *= kPushDamping;
    if (hasColor)
      point.m_TargetColor = Mix(point.m_TargetColor, color, falloff).WithAlpha(point.m_TargetColor.a);
  });
}

void VectorGrid::AddGridForce(Vec3 worldPosition, float force, float radius, Color color, bool hasColor) {
  Push(worldPosition, radius, color, hasColor, [force](Vec3 offset) { return Normalized(offset) * force; });
}

// Only the position is brought into the grid's space. The force is used as given, so it follows
// the grid's own axes even when the node is turned.
void VectorGrid::AddGridForce(Vec3 worldPosition, Vec3 force, float radius, Color color, bool hasColor) {
  Push(worldPosition, radius, color, hasColor, [force](Vec3) { return force; });
}

// Takes up the present mass and velocity damping, but leaves the springs alone. At 16 points and a
// scale of 0.1, a side runs from -0.8 to 0.7.
void VectorGrid::Reset() {
  m_XRowStart = m_YRowStart = 0;
  const Vec2 half = Vec2(m_GridWidth, m_GridHeight) * m_GridScale * 0.5f;
  ForEachPoint([&](VectorGridPoint& point, int x, int y) {
    point.Init(Vec3(Vec2(x, y) * m_GridScale - half, 0), m_VectorGridPointMass, m_VelocityDamping);
  });
}

void VectorGrid::Read(ComponentFields& fields) {
  fields.Read("m_GridWidth", m_GridWidth);
  fields.Read("m_GridHeight", m_GridHeight);
  fields.Read("m_GridScale", m_GridScale);
  fields.Read("m_VectorGridPointMass", m_VectorGridPointMass);
  fields.Read("m_VelocityDamping", m_VelocityDamping);
  fields.Read("m_SpringStiffness", m_SpringStiffness);
  fields.Read("m_SpringDamping", m_SpringDamping);
  fields.Read("m_EdgeSpringStiffness", m_EdgeSpringStiffness);
  fields.Read("m_EdgeSpringDamping", m_EdgeSpringDamping);
  fields.Read("m_ClampEdges", m_ClampEdges);
  fields.Read("m_LooseSpringStiffness", m_LooseSpringStiffness);
  fields.Read("m_LooseSpringDamping", m_LooseSpringDamping);
  fields.Read("m_LooseSpringInterval", m_LooseSpringInterval);
  fields.Read("m_RestDistanceScalar", m_RestDistanceScalar);
  fields.Read("m_CalculateNormals", m_CalculateNormals);
}

void VectorGrid::OnStart() {
  m_Mesh = std::make_shared<Mesh>(Mesh{.name = name() + " Mesh", .changesEveryFrame = true});
  node().RequireComponent<MeshFilter>().mesh = m_Mesh;
  Build();
}

void VectorGrid::OnFrame() {
  if (!IsBuilt()) Build();
  // All springs pull before the first point moves. In a single pass, the result would depend on
  // the order of the visits.
  ForEachPoint([](const VectorGridPoint& point, int, int) { point.UpdateSprings(); });
  ForEachPoint([](VectorGridPoint& point, int, int) { point.UpdatePositionAndColor(); });
  FillMesh();
  if (m_CalculateNormals) m_Mesh->RecalculateNormals();
}

bool VectorGrid::IsBuilt() const {
  return !m_VectorGridPoints.empty() && std::ssize(m_VectorGridPoints) == m_GridWidth &&
         std::ssize(m_VectorGridPoints.front()) == m_GridHeight;
}

void VectorGrid::Build() {
  if (std::min(m_GridWidth, m_GridHeight) < 2 || std::max(m_GridWidth, m_GridHeight) > kLongestSide)
    throw std::out_of_range("a grid needs from 2 to " + std::to_string(kLongestSide) + " points each way");
  // Connect takes remainders by this interval, so 0 would divide by zero.
  if (m_LooseSpringInterval < 1) throw std::out_of_range("m_LooseSpringInterval must be 1 or more");
  m_VectorGridPoints.assign(m_GridWidth, std::vector<VectorGridPoint>(m_GridHeight));
  // Must come before Connect, because each spring measures its rest length from the original
  // positions set here.
  Reset();
  ForEachPoint([this](VectorGridPoint&, int x, int y) { Connect(x, y); });
  BuildMesh();
}

void VectorGrid::Connect(int x, int y) {
  VectorGridPoint& point = PointAt(x, y);
  const auto join = [&](VectorGridPoint& from, SpringType type, float stiffness, float damping) {
    from.ConnectTo(point, type, stiffness, damping, m_RestDistanceScalar);
  };
  // A spring to the original position joins the point to itself, so its rest length is 0 and it
  // pulls at the slightest shift. Inside the border, with an interval of 3, point (3, 4) gets a
  // loose one and (4, 5) none.
  if (x == 0 || y == 0 || x == m_GridWidth - 1 || y == m_GridHeight - 1) {
    point.m_Clamped = m_ClampEdges;
    if (!m_ClampEdges) join(point, SpringType::OriginalPosition, m_EdgeSpringStiffness, m_EdgeSpringDamping);
  } else if (x % m_LooseSpringInterval == 0 || y % m_LooseSpringInterval == 0) {
    join(point, SpringType::OriginalPosition, m_LooseSpringStiffness, m_LooseSpringDamping);
  }
  // The neighbour on the lower side owns the spring, so each pair is joined once and no slot is
  // used twice.
  if (x > 0) join(PointAt(x - 1, y), SpringType::Right, m_SpringStiffness, m_SpringDamping);
  if (y > 0) join(PointAt(x, y - 1), SpringType::Up, m_SpringStiffness, m_SpringDamping);
}

void VectorGrid::BuildMesh() {
  m_UVs.clear();
  m_Triangles.clear();
  ForEachPoint([this](const VectorGridPoint&, int x, int y) {
    m_UVs.push_back(Vec2(x, y) / Vec2(m_GridWidth - 1, m_GridHeight - 1));
    if (x == 0 || y == 0) return;
    // Two triangles fill the cell below and to the left. With a height of 3, point (1, 1) has here
    // = 4 and left = 1, which gives 0, 1, 4 and 4, 3, 0.
    const int here = x * m_GridHeight + y;
    const int left = here - m_GridHeight;
    m_Triangles.insert(m_Triangles.end(), {left - 1, left, here, here, here - 1, left - 1});
  });
  m_Mesh->uvs = m_UVs;
  m_Mesh->triangles = m_Triangles;
  FillMesh();
  m_Mesh->RecalculateBounds();
  // Needed even when m_CalculateNormals is off, since OnFrame then leaves the normals as they are
  // here.
  m_Mesh->RecalculateNormals();
}

void VectorGrid::FillMesh() {
  m_Vertices.clear();
  m_VertexColors.clear();
  ForEachPoint([this](const VectorGridPoint& point, int, int) {
    m_Vertices.push_back(point.m_Position);
    m_VertexColors.push_back(point.m_Color);
  });
  m_Mesh->vertices = m_Vertices;
  m_Mesh->colors = m_VertexColors;
}

// The starts shift the storage and wrap round: with 16 columns and a start of 3, x = 14 is found
// in column 1.
VectorGridPoint& VectorGrid::PointAt(int x, int y) {
  auto& column = m_VectorGridPoints[(m_XRowStart + x) % m_VectorGridPoints.size()];
  return column[(m_YRowStart + y) % column.size()];
}

}  // namespace jv
