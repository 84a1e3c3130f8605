/*
 * Turns the names in a template into live objects: node names into nodes, and type names into the
 * factories that attach components. ComponentType objects fill the table while statics are
 * initialized, in no fixed order between source files, so the table is reached through a function
 * call.
 */
#include "engine/scene/ComponentType.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Immortal.h"
#include "engine/scene/World.h"

namespace jv {
namespace {

struct NameHash {
  using is_transparent = void;
  // Together with std::equal_to<> this lets Find look up a string_view without building a
  // std::string.
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

using Factories = std::unordered_map<std::string, ComponentRegistry::Factory, NameHash, std::equal_to<>>;

}  // namespace

Node& ComponentFields::FindNode(const Field& field) const {
  const auto name = field.As<std::string>();
  // The nearest match wins: first below the component's own node, then that node itself, then the
  // same one level up.
  for (Node* scope = &mNode; scope; scope = scope->parent()) {
    if (Node* found = scope->FindDescendant(name)) return *found;
    if (scope->name == name) return *scope;
  }
  // The newest first: the scene that is being replaced still stands, and may use the same names.
  const auto& tops = World::Root().children();
  for (auto top = tops.rbegin(); top != tops.rend(); ++top) {
    if (Node* found = (*top)->name == name ? top->get() : (*top)->FindDescendant(name)) return *found;
  }
  field.Fail("there is no node named \"" + name + '"');
}

void ComponentRegistry::Add(std::string_view name, Factory factory) {
  // A name added twice keeps the later factory.
  Immortal<Factories>()[std::string(name)] = factory;
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) {
  const auto found = Immortal<Factories>().find(name);
  return found == Immortal<Factories>().end() ? nullptr : found->second;
}

}  // namespace jv
