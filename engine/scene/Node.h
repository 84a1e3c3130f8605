#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace jv {

// Whether a search looks at inactive nodes too.
enum class Search { ActiveOnly, All };

// A scene object: a place in the tree that owns its children and its components. World makes the top-level
// ones.
class Node final : public Tracked {
 public:
  std::string name;
  Transform transform;
  // See Layers.
  int layer = 0;

  // The names from the top down, joined by "/".
  std::string Describe() const override;

  // None for a top-level node.
  Node* parent() const;
  const std::vector<std::unique_ptr<Node>>& children() const { return mChildren; }
  Node& CreateChild(std::string childName);
  // Makes it the parent's last child, or with none a top-level node. The transform's fields stay as they are.
  void SetParent(Node* parent);
  // Whether it is that node or lies below it.
  bool IsWithin(const Node& ancestor) const;

  // Both searches look at inactive nodes too.
  Node* FindChild(std::string_view childName) const;
  // The direct children first, then each child's subtree in the same way.
  Node* FindDescendant(std::string_view descendantName) const;

  bool activeSelf() const { return mActive; }
  bool activeInHierarchy() const { return mActiveInHierarchy; }
  void SetActive(bool active);

  // Removes the node and all below it at the end of the frame, or after a delay in scaled time.
  void Destroy();
  void Destroy(float delay);
  // Lets the top-level node that this one belongs to survive scene loads.
  void KeepAcrossScenes();

  // Offers the message to every component. One that nobody knows is logged.
  void SendMessage(std::string_view message, const std::optional<std::string>& argument = std::nullopt);

  const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

  // Adds a component and runs its OnCreate.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    T& component = AttachComponent<T>(std::forward<Args>(args)...);
    Create(component);
    return component;
  }
  // The two halves of AddComponent, for loaders that build a whole tree before any of it runs.
  template <class T, class... Args>
  T& AttachComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), StepSet::Of<T>()));
  }
  static void Create(Component& component);

  // T may be a base class or an interface.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : mComponents) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Throws if there is none.
  template <class T>
  T& RequireComponent() const {
    T* component = GetComponent<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }
  // On this node and below it, in tree order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> found;
    CollectBelow(found, search);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
    const std::vector<T*> found = GetComponentsInChildren<T>(search);
    return found.empty() ? nullptr : found.front();
  }
  // On this node or its nearest ancestor that has one.
  template <class T>
  T* GetComponentInParents() const {
    T* component = GetComponent<T>();
    return component || !parent() ? component : parent()->GetComponentInParents<T>();
  }

 private:
  friend class TreeBuilder;
  friend class World;

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : mComponents) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  template <class T>
  void CollectBelow(std::vector<T*>& found, Search search) const {
    if (search == Search::ActiveOnly && !mActiveInHierarchy) return;
    Collect(found);
    for (const auto& child : mChildren) child->CollectBelow(found, search);
  }

  Component& Attach(std::unique_ptr<Component> component, StepSet steps);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Ref<Component>>& changed);
  // Runs every OnDestroy below it and takes it out of the tree, handing over what is left to free.
  std::unique_ptr<Node> Remove();
  static void Remove(Component& component);
  void ExpireTree();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Node* mParent = nullptr;
  std::vector<std::unique_ptr<Node>> mChildren;
  std::vector<std::unique_ptr<Component>> mComponents;
  bool mActive = true;
  bool mActiveInHierarchy = true;
  bool mKeptAcrossScenes = false;
};

}  // namespace jv
