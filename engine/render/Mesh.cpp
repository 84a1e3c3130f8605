/*
 * Derives bounds, vertex normals and random points of a mesh from its vertices and triangle
 * indices. Normals and random points share a helper that reads three indices as a corner and two
 * edges, and throws if an index names no vertex. Bounds and normals are stored, so they must be
 * computed again after the vertices change.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Random.h"
#include "engine/core/Vectors.h"

namespace jv {
namespace {

struct Face {
  // From the three indices that begin at `first`.
  Face(const Mesh& mesh, std::size_t first)
      : corner(mesh.vertices.at(mesh.triangles[first])),
        toSecond(mesh.vertices.at(mesh.triangles[first + 1]) - corner),
        toThird(mesh.vertices.at(mesh.triangles[first + 2]) - corner) {}

  // Its length is twice the area.
  Vec3 normal() const { return glm::cross(toSecond, toThird); }

  Vec3 corner;
  Vec3 toSecond;
  Vec3 toThird;
};

}  // namespace

void Mesh::RecalculateBounds() {
  bounds.reset();
  for (const Vec2 point : vertices) {
    // The first point starts a rectangle of no size. A mesh without vertices is left without
    // bounds.
    bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Rect{point, point};
  }
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec3 normal = Face(*this, i).normal();
    // Added at full length, so that larger triangles weigh more in a shared vertex. Face has
    // already checked these indices.
    for (std::size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += normal;
  }
  for (Vec3& normal : normals) normal = Normalized(normal);
}

Vec3 Mesh::RandomPoint() const {
  float total = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) total += glm::length(Face(*this, i).normal());
  // Doubled areas serve as well as true ones: with 1 and 3, a draw of 2.5 passes the first
  // triangle and picks the second, as three draws in four do.
  const float drawn = Random::Range(0.0f, total);
  Vec2 shares{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)};
  // The far half of the parallelogram folds back onto the triangle.
  if (shares.x + shares.y > 1) shares = 1.0f - shares;

  float passed = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Face face(*this, i);
    passed += glm::length(face.normal());
    // The first test keeps a draw of exactly 0 from picking a leading triangle without area.
    if (passed > 0 && passed >= drawn)
      return face.corner + face.toSecond * shares.x + face.toThird * shares.y;
  }
  return Vec3(0);
}

}  // namespace jv
