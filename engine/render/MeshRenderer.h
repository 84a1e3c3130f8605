#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace jv {

// Gives its node a mesh.
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

// Draws the mesh of its node's MeshFilter, unlit and from both sides, tinted by its colour.
class MeshRenderer : public Graphic {
 public:
  // None for plain colours.
  std::shared_ptr<Texture> texture;

  void Read(ComponentFields& fields) override;
  void Draw(DrawList& list, const DrawState& state) override;

 private:
  // Kept only for its memory.
  std::vector<Vertex> mVertices;
};

}  // namespace jv
