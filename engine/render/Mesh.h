#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace jv {

// Triangles in a node's space. A MeshFilter holds it and a MeshRenderer draws it.
struct Mesh {
  void RecalculateBounds();
  // A triangle faces the side from which its corners run counter-clockwise.
  void RecalculateNormals();
  // Anywhere on the triangles, evenly by area; the origin if they have none.
  Vec3 RandomPoint() const;

  std::string name;
  std::vector<Vec3> vertices;
  // One for each vertex, or none. Texture coordinates run from 0 to 1, from the lower left corner.
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  std::vector<Vec3> normals;
  // Three indices of vertices for each.
  std::vector<int> triangles;
  // In x and y. A mesh whose bounds are out of view is not drawn, unless it changes every frame.
  std::optional<Rect> bounds;
  bool changesEveryFrame = false;
};

}  // namespace jv
