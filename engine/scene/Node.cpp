/*
 * Maintains the tree of nodes: who owns whom, which nodes are active, and which component hooks a
 * change sets off. Ownership runs downwards through the child and component lists, while mParent
 * points back up. A move is a Detach followed by an Adopt, which also refreshes the cached active
 * state. Destroy only hands the request to World; Remove does the actual teardown.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Steps.h"
#include "engine/scene/World.h"

namespace jv {
namespace {

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T* item) {
  // The item must be in the list, since the result is used unchecked.
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == item; });
  std::unique_ptr<T> extracted = std::move(*found);
  list.erase(found);
  return extracted;
}

}  // namespace

std::string Node::Describe() const { return parent() ? parent()->Describe() + '/' + name : name; }

// The root that holds the top-level nodes is hidden: a node directly below it reports no parent,
// so Describe starts with the top-level name.
Node* Node::parent() const { return mParent && mParent->mParent ? mParent : nullptr; }

Node& Node::CreateChild(std::string childName) {
  auto child = std::make_unique<Node>();
  child->name = std::move(childName);
  return Adopt(std::move(child));
}

void Node::SetParent(Node* parent) {
  // IsWithin counts the node itself, so it cannot become its own parent either. The check precedes
  // Detach, so a refused move leaves the tree untouched.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Describe() + " cannot be put below itself");
  (parent ? *parent : World::Root()).Adopt(Detach());
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

Node* Node::FindChild(std::string_view childName) const {
  for (const auto& child : mChildren) {
    if (child->name == childName) return child.get();
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view descendantName) const {
  if (Node* child = FindChild(descendantName)) return child;
  for (const auto& child : mChildren) {
    if (Node* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

void Node::SetActive(bool active) {
  mActive = active;
  RefreshActive();
}

void Node::Destroy() { World::DestroyLater(*this); }

void Node::Destroy(float delay) {
  DelayedCalls::Add(this, {}, delay, std::nullopt, [this] { Destroy(); });
}

void Node::KeepAcrossScenes() {
  // The flag is set on the top-level node alone, so the call climbs there first.
  if (parent()) return parent()->KeepAcrossScenes();
  mKeptAcrossScenes = true;
}

void Node::SendMessage(std::string_view message, const std::optional<std::string>& argument) {
  bool known = false;
  // The loop walks a separate list of pointers, so a handler may add components to this node
  // without disturbing it.
  for (Component* component : GetComponents<Component>()) {
    // A component that throws has known the message.
    bool knew = true;
    Faults::Guard(component, [&] { knew = component->OnMessage(message, argument); });
    known |= knew;
  }
  if (!known) Log::Error("{} has no receiver for the message {}", Describe(), message);
}

void Node::Create(Component& component) {
  Faults::Guard(component, [&] { component.OnCreate(); });
  // Only now, or an OnCreate that wakes its own node would get an OnEnable in its middle and another after.
  component.mCreated = true;
  // Read after OnCreate, so a component that disables itself there gets no OnEnable.
  if (component.isActiveAndEnabled()) Faults::Guard(component, [&] { component.OnEnable(); });
}

Component& Node::Attach(std::unique_ptr<Component> component, StepSet steps) {
  // The component can reach its node from here on, but mCreated stays false until Create, which
  // keeps activity changes from running its hooks.
  component->mNode = this;
  Steps::Add(*component, steps);
  return *mComponents.emplace_back(std::move(component));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *mChildren.emplace_back(std::move(child));
  // The parent must be set before RefreshActive, which reads its state. An active node moved below
  // an inactive parent gets its OnDisable calls before Adopt returns; a move between two active
  // parents runs no hooks.
  adopted.mParent = this;
  adopted.transform.mParent = &transform;
  adopted.RefreshActive();
  return adopted;
}

// Leaves mParent as it was; Adopt overwrites it when the node is put elsewhere.
std::unique_ptr<Node> Node::Detach() { return Extract(mParent->mChildren, this); }

void Node::RefreshActive() {
  // The hooks run once the whole subtree knows its state, since they may change the tree. The subtree's
  // nodes that change all change the same way.
  std::vector<Ref<Component>> changed;
  SpreadActive(changed);
  const bool active = mActiveInHierarchy;
  for (const Ref<Component>& component : changed) {
    // Earlier hooks may have destroyed or disabled a component, or switched its node again. That
    // last change went through a RefreshActive of its own, so this pass leaves the component
    // alone.
    if (!component || !component->enabled() || component->node().activeInHierarchy() != active) continue;
    Faults::Guard(component, [&] { active ? component->OnEnable() : component->OnDisable(); });
  }
}

void Node::SpreadActive(std::vector<Ref<Component>>& changed) {
  const bool active = mActive && (!mParent || mParent->mActiveInHierarchy);
  // If this node's state stays the same, nothing below it can change, so the walk stops. A child
  // switched off by itself thus keeps its subtree out when its parent wakes.
  if (std::exchange(mActiveInHierarchy, active) == active) return;
  for (const auto& component : mComponents) {
    // Components not yet created are left out, as Create decides on their first OnEnable.
    if (component->mCreated) changed.emplace_back(*component);
  }
  for (const auto& child : mChildren) child->SpreadActive(changed);
}

std::unique_ptr<Node> Node::Remove() {
  // Inactive nodes are included, but a component whose OnCreate never ran gets no OnDestroy.
  for (Component* component : GetComponentsInChildren<Component>(Search::All)) {
    if (component->mCreated) Faults::Guard(component, [&] { component->OnDestroy(); });
  }
  // Expiring waits until every OnDestroy has run, so the hooks can still follow references within
  // the subtree.
  ExpireTree();
  return Detach();
}

void Node::Remove(Component& component) {
  Faults::Guard(component, [&] { component.OnDestroy(); });
  component.Expire();
  // The extracted pointer is discarded, which frees the component right here; its node stays.
  Extract(component.node().mComponents, &component);
}

void Node::ExpireTree() {
  Expire();
  for (const auto& component : mComponents) component->Expire();
  for (const auto& child : mChildren) child->ExpireTree();
}

void Node::ThrowMissing(const std::type_info& type) const {
  // The demangled name is allocated with malloc, hence std::free as the deleter. It is null on
  // failure, and the raw type name is used then.
  const std::unique_ptr<char, void (*)(void*)> typeName(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  throw std::logic_error(
      fmt::format("{} needs a {} component", Describe(), typeName ? typeName.get() : type.name()));
}

}  // namespace jv
