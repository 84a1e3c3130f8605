#include "engine/scene/World.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Faults.h"
#include "engine/core/FreeLater.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Steps.h"
#include "engine/scene/Template.h"
#include "engine/scene/TreeBuilder.h"

namespace jv {
namespace {

struct Waiting {
  bool anyDoomed() const { return !nodes.empty() || !components.empty(); }

  std::vector<Ref<Node>> nodes;
  std::vector<Ref<Component>> components;
  std::vector<std::pair<std::string, LoadMode>> scenes;
  // The memory of the lists last destroyed, kept for the next, so that a destruction allocates nothing.
  std::vector<Ref<Node>> spareNodes;
  std::vector<Ref<Component>> spareComponents;
};

// The nodes of a scene that another replaced, out of the tree with their OnDestroy run. It and the resources
// that only it held are freed in the next frame, which the frame that brings the new scene need not wait for.
struct ReplacedScene {
  ReplacedScene() = default;
  ReplacedScene(const ReplacedScene&) = delete;
  ReplacedScene& operator=(const ReplacedScene&) = delete;
  ~ReplacedScene() {
    nodes.clear();
    Resources::UnloadUnused();
  }

  std::vector<std::unique_ptr<Node>> nodes;
};

// Destroys what the list holds, leaving it empty with its memory. What is destroyed may doom more meanwhile.
template <class T, class Destroy>
void DestroyAll(std::vector<Ref<T>>& doomed, std::vector<Ref<T>>& spare, Destroy destroy) {
  std::vector<Ref<T>> now = std::exchange(spare, {});
  now.swap(doomed);
  for (const Ref<T>& target : now) {
    if (target) destroy(*target);
  }
  now.clear();
  spare = std::move(now);
}

Node* FindActive(const Node& parent, std::string_view name) {
  for (const auto& child : parent.children()) {
    if (!child->activeSelf()) continue;
    if (Node* found = child->name == name ? child.get() : FindActive(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Node& World::Root() { return Immortal<Node>(); }

Node* World::Find(std::string_view name) { return FindActive(Root(), name); }

Node& World::Instantiate(const std::string& path, Node* parent) {
  TreeBuilder builder(Resources::Load<Template>("prefabs/" + path + ".json"), parent ? *parent : Root());
  return *builder.Finish().front();
}

void World::LoadScene(std::string name, LoadMode mode) {
  Immortal<Waiting>().scenes.emplace_back(std::move(name), mode);
}

void World::DestroyLater(Node& node) { Immortal<Waiting>().nodes.emplace_back(node); }

void World::DestroyLater(Component& component) { Immortal<Waiting>().components.emplace_back(component); }

void World::EndFrame() {
  DestroyDoomed();
  for (const auto& scene : std::exchange(Immortal<Waiting>().scenes, {})) {
    Faults::Guard(nullptr, [&] { Load(scene.first, scene.second); });
  }
  // A start may doom nodes, and their destruction may add components, which must start before they are drawn.
  do {
    DestroyDoomed();
    Steps::Start();
  } while (Immortal<Waiting>().anyDoomed());
}

void World::Clear() {
  while (!Root().children().empty()) Root().children().back()->Remove();
  Immortal<Waiting>() = {};
}

void World::DestroyDoomed() {
  Waiting& waiting = Immortal<Waiting>();
  // An OnDestroy may doom more.
  while (waiting.anyDoomed()) {
    DestroyAll(waiting.components, waiting.spareComponents,
               [](Component& component) { Node::Remove(component); });
    DestroyAll(waiting.nodes, waiting.spareNodes, [](Node& node) { node.Remove(); });
  }
}

void World::Load(const std::string& name, LoadMode mode) {
  std::vector<Ref<Node>> replaced;
  for (const auto& node : Root().children()) {
    if (mode == LoadMode::Replace && !node->mKeptAcrossScenes) replaced.emplace_back(*node);
  }
  // Built before the old scene goes, so that a broken one leaves the old one standing.
  TreeBuilder builder(Resources::Load<Template>("scenes/" + name + ".json"), Root());
  auto scene = std::make_unique<ReplacedScene>();
  for (const Ref<Node>& node : replaced) {
    // An OnDestroy before it may have taken it already.
    if (node) scene->nodes.push_back(node->Remove());
  }
  DestroyDoomed();
  if (mode == LoadMode::Replace) FreeLater::OnMainThread(std::move(scene), 0);
  builder.Finish();
}

}  // namespace jv
