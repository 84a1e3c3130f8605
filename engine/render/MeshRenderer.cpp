/*
 * Maps a mesh's vertices to pixels, tints them and hands them to the frame's draw list in one
 * call. Meshes that are missing, have no triangles or lie out of view are skipped before any
 * vertex is converted. The rest go through a reused buffer that is checked first, so a mesh that
 * fails throws and adds nothing to the list.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<MeshFilter> kFilterType("MeshFilter");
const ComponentType<MeshRenderer> kRendererType("MeshRenderer");

// A frame's triangles go to the GPU together, so one bad vertex or index would spoil the others too.
void Check(const Mesh& mesh, const std::vector<Vertex>& vertices) {
  // The signed size lets a negative index be compared and refused.
  const auto exists = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
  if (mesh.triangles.size() % 3 != 0 || !std::all_of(mesh.triangles.begin(), mesh.triangles.end(), exists))
    throw std::out_of_range("each triangle of a mesh must name three of its vertices");
  for (const Vertex& vertex : vertices) {
    // One test serves for four numbers, since a NaN or an infinity in any of them leaves the sum
    // not finite, even where two infinities have opposite signs.
    if (!std::isfinite(vertex.position.x + vertex.position.y + vertex.uv.x + vertex.uv.y))
      throw std::domain_error("the vertices of a mesh must be finite");
  }
}

}  // namespace

void MeshRenderer::Read(ComponentFields& fields) {
  Graphic::Read(fields);
  // Without the field, the texture stays as it was.
  if (const Field path = fields["texture"]; path.exists())
    texture = path.Follow([](const std::string& name) { return Resources::Load<Texture>(name); });
}

void MeshRenderer::Draw(DrawList& list, const DrawState& state) {
  const MeshFilter* filter = node().GetComponent<MeshFilter>();
  if (!filter || !filter->mesh || filter->mesh->triangles.empty()) return;
  const Mesh& mesh = *filter->mesh;
  const Affine toPixels = state.localToPixels();
  // Bounds stored for a mesh that changes every frame may be out of date, and trusting them could
  // hide it.
  const bool boundsHold = mesh.bounds && !mesh.changesEveryFrame;
  if (boundsHold && toPixels.Bounds(*mesh.bounds).Intersection(state.clip).empty()) return;

  const Color tint = ColorIn(state);
  mVertices.clear();
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    // Empty coordinates or colours are allowed, but a list shorter than the vertices makes `at`
    // throw.
    const Vec2 uv = mesh.uvs.empty() ? Vec2(0) : glm::clamp(mesh.uvs.at(i), 0.0f, 1.0f);
    mVertices.push_back({toPixels(mesh.vertices[i]),
                         ToPixel(mesh.colors.empty() ? tint : mesh.colors.at(i) * tint),
                         kWholeTexture.At(uv)});
  }
  Check(mesh, mVertices);
  list.AddTriangles({texture.get(), state.clip}, mVertices, mesh.triangles);
}

}  // namespace jv
