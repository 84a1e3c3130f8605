#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace jv {

class Camera;
class Canvas;
class SkinnedMeshRenderer;
class Texture;

// Operations on the tree of nodes, its layers and the screen. The geometry and colours of KwUtils have
// headers of their own, in the folder geometry beside this one.
namespace KwUtils {

// Each copies the template prefabs/<path>.json, and throws if that is missing or malformed. The first two
// keep the template's placement; the third creates the copy at the top level and then moves it as AddChild
// does.
Node& Instantiate(const std::string& path);
Node& Instantiate(const std::string& path, Node& parent);
Node& Instantiate(const std::string& path, Node& parent, Vec3 position, Quat rotation, Vec3 scale);

// The placement is in the parent's space.
Node& AddChild(Node& child, Node& parent, Vec3 position = Vec3(0), Quat rotation = kNoRotation,
               Vec3 scale = Vec3(1));
Node& CreateGameObject(std::string name, Node& parent, Vec3 position = Vec3(0), Quat rotation = kNoRotation,
                       Vec3 scale = Vec3(1));
Transform& CreateTransform(std::string name, Node& parent);

// The searches take a node or a pointer to one, look at inactive nodes too, and answer none for no parent.
Node* FindGameObjectByName(Ref<const Node> parent, std::string_view name);
// The direct children first, then each child's subtree in the same way.
Node* FindGameObjectByNameInAllChildren(Ref<const Node> parent, std::string_view name);
template <class T>
T* FindComponent(Ref<const Node> parent, std::string_view name) {
  const Node* node = FindGameObjectByNameInAllChildren(parent, name);
  return node ? node->GetComponent<T>() : nullptr;
}

// The text of a packaged file; none when it is missing or empty.
std::optional<std::string> ReadStreamingAssets(const std::string& relativePath);

// The canvas on the node named "Canvas", if there is one.
Canvas* RootCanvas();
// A new texture with what the camera sees.
std::shared_ptr<Texture> Snapshoot(Camera& camera, int width, int height);

// How far the safe area lies from each edge of the screen, as a fraction of the screen's size.
float safeAreaLeft();
float safeAreaTop();
float safeAreaRight();
float safeAreaBottom();

// A mask with one bit for each layer. A name that is no layer sets bit 31.
std::uint32_t NameToLayer(const std::vector<std::string>& layerNames);
// Moves every active node that draws something, from this one down, to the layer.
void SetAllRenderersLayer(Node& node, std::string_view layerName);

// Takes the skinned mesh out of `skin`, which is destroyed, and binds it to the bones of the same names.
SkinnedMeshRenderer& Skin2Skeleton(Node& skin, const std::vector<Ref<Node>>& targetBones);
}  // namespace KwUtils
}  // namespace jv
