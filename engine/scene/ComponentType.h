#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"

namespace jv {

// What a template says about one component; see Component::Read. A field that it does not ask for is an
// error.
class ComponentFields : public Fields {
 public:
  ComponentFields(Field object, Node& node) : Fields(std::move(object)), mNode(node) {}

  using Fields::Read;
  // The field names a node. T is Node, or a component that the node must have.
  template <class T>
  void Read(std::string_view name, Ref<T>& value) {
    if (const auto field = Find(name)) value = Resolve<T>(*field);
  }
  template <class T>
  void Read(std::string_view name, std::vector<Ref<T>>& values) {
    for (const Field& field : (*this)[name].Items()) values.push_back(Resolve<T>(field));
  }

 private:
  template <class T>
  Ref<T> Resolve(const Field& field) const {
    Node& node = FindNode(field);
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      T* component = node.GetComponent<T>();
      if (!component) field.Fail("the node of this name lacks the component that is needed here");
      return component;
    }
  }
  Node& FindNode(const Field& field) const;

  Node& mNode;
};

// The component types that templates can name.
class ComponentRegistry {
 public:
  // Attaches the component, as Node::AttachComponent does.
  using Factory = Component& (*)(Node&);

  static void Add(std::string_view name, Factory factory);
  static Factory Find(std::string_view name);
};

// Registers a type from its source file: `const ComponentType<Image> kType("Image");`
template <class T>
struct ComponentType {
  explicit ComponentType(std::string_view name) {
    ComponentRegistry::Add(name, [](Node& node) -> Component& { return node.AttachComponent<T>(); });
  }
};

}  // namespace jv
