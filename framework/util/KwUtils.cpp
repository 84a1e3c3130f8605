/*
 * Builds and searches node trees, reads packaged text, takes camera pictures, measures the safe
 * area and rebinds skinned meshes. The creating functions get their nodes from World, and those
 * that take a placement pass through AddChild. The searches turn a missing parent into null
 * instead of failing. Layer names go through Layers::IndexOf, whose negative answer becomes a bit
 * in the mask but stops the renderer walk.
 */
#include "framework/util/KwUtils.h"

#include <algorithm>

#include "engine/assets/PackagedAssets.h"
#include "engine/core/Log.h"
#include "engine/host/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace jv {

Node& KwUtils::Instantiate(const std::string& path) { return World::Instantiate(path); }

Node& KwUtils::Instantiate(const std::string& path, Node& parent) {
  return World::Instantiate(path, &parent);
}

Node& KwUtils::Instantiate(const std::string& path, Node& parent, Vec3 position, Quat rotation, Vec3 scale) {
  return AddChild(Instantiate(path), parent, position, rotation, scale);
}

Node& KwUtils::AddChild(Node& child, Node& parent, Vec3 position, Quat rotation, Vec3 scale) {
  // The parent goes first and the placement after it, so the given values stand, whatever the
  // attachment did to the old ones.
  child.SetParent(&parent);
  child.transform.SetLocalPosition(position);
  child.transform.localRotation = rotation;
  child.transform.localScale = scale;
  return child;
}

Node& KwUtils::CreateGameObject(std::string name, Node& parent, Vec3 position, Quat rotation, Vec3 scale) {
  return AddChild(World::CreateNode(std::move(name)), parent, position, rotation, scale);
}

Transform& KwUtils::CreateTransform(std::string name, Node& parent) {
  return CreateGameObject(std::move(name), parent).transform;
}

Node* KwUtils::FindGameObjectByName(Ref<const Node> parent, std::string_view name) {
  return parent ? parent->FindChild(name) : nullptr;
}

Node* KwUtils::FindGameObjectByNameInAllChildren(Ref<const Node> parent, std::string_view name) {
  return parent ? parent->FindDescendant(name) : nullptr;
}

std::optional<std::string> KwUtils::ReadStreamingAssets(const std::string& relativePath) {
  // A missing file is taken as empty text, so both cases leave through the one check below.
  std::string text = PackagedAssets::Exists(relativePath) ? PackagedAssets::Read(relativePath) : "";
  if (text.empty()) return std::nullopt;
  return text;
}

Canvas* KwUtils::RootCanvas() {
  const Node* node = World::Find("Canvas");
  return node ? node->GetComponent<Canvas>() : nullptr;
}

std::shared_ptr<Texture> KwUtils::Snapshoot(Camera& camera, int width, int height) {
  return Texture::Create(Renderer::Snapshot(camera, width, height));
}

float KwUtils::safeAreaLeft() { return Screen::safeArea().min.x / Screen::size().x; }

// Height is counted from the bottom, so the top gap is what lies above max.y: 1900 of 2000 gives 1
// - 0.95 = 0.05.
float KwUtils::safeAreaTop() { return 1 - Screen::safeArea().max.y / Screen::size().y; }

float KwUtils::safeAreaRight() { return 1 - Screen::safeArea().max.x / Screen::size().x; }

float KwUtils::safeAreaBottom() { return Screen::safeArea().min.y / Screen::size().y; }

std::uint32_t KwUtils::NameToLayer(const std::vector<std::string>& layerNames) {
  std::uint32_t mask = 0;
  // The & 31 keeps the shift below 32 and turns an index of -1 into 31. Indices 0 and 5 give 1 |
  // 32 = 33; no names give 0.
  for (const std::string& name : layerNames) mask |= 1u << (Layers::IndexOf(name) & 31);
  return mask;
}

void KwUtils::SetAllRenderersLayer(Node& node, std::string_view layerName) {
  const int layer = Layers::IndexOf(layerName);
  if (layer < 0) return Log::Error("There is no layer {}; add it to Layers", layerName);
  // Only nodes that carry one of these two components change; a plain container between them keeps
  // its layer.
  for (Graphic* graphic : node.GetComponentsInChildren<Graphic>()) graphic->node().layer = layer;
  for (auto* mesh : node.GetComponentsInChildren<SkinnedMeshRenderer>()) mesh->node().layer = layer;
}

SkinnedMeshRenderer& KwUtils::Skin2Skeleton(Node& skin, const std::vector<Ref<Node>>& targetBones) {
  auto* renderer = skin.GetComponentInChildren<SkinnedMeshRenderer>();
  // Thrown before the first change, so the tree is still as it was.
  if (!renderer) throw std::logic_error(skin.Describe() + " needs a skinned mesh on it or below it");
  // Puts the mesh's node beside `skin`, out of the subtree that is destroyed at the end.
  renderer->node().SetParent(skin.parent());

  // Answers null for an empty bone or one without a match; of several targets with the same name
  // the first wins.
  const auto namesake = [&](const Ref<Node>& bone) {
    const auto found = std::ranges::find_if(
        targetBones, [&](const Ref<Node>& target) { return bone && target && target->name == bone->name; });
    return found == targetBones.end() ? nullptr : *found;
  };
  std::ranges::transform(renderer->bones, renderer->bones.begin(), namesake);
  std::erase(renderer->bones, nullptr);
  if (const Ref<Node> root = namesake(renderer->rootBone)) renderer->rootBone = root;

  // Where the skin's own node carries the mesh, destroying it would destroy the result.
  if (&renderer->node() != &skin) skin.Destroy();
  return *renderer;
}

}  // namespace jv
