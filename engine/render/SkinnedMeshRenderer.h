#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace jv {

// The binding of a skinned mesh to the nodes that are its bones. No asset holds such a mesh, so nothing draws
// it.
class SkinnedMeshRenderer : public Component {
 public:
  std::vector<Ref<Node>> bones;
  Ref<Node> rootBone;
};

}  // namespace jv
