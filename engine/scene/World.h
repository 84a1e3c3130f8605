#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace jv {

enum class LoadMode { Replace, OnTop };

// The tree of all nodes, and the scenes that fill it.
class World {
 public:
  // The nameless node above the top-level ones. It is nobody's parent().
  static Node& Root();
  static Node& CreateNode(std::string name) { return Root().CreateChild(std::move(name)); }
  // An active node of that name, if there is one.
  static Node* Find(std::string_view name);
  // The first one on an active node, if there is one.
  template <class T>
  static T* FindComponent() {
    return Root().GetComponentInChildren<T>();
  }

  // Copies the template prefabs/<path>.json under the parent, or with none to the top level. Throws
  // AssetError.
  static Node& Instantiate(const std::string& path, Node* parent = nullptr);
  // Loads scenes/<name>.json at the end of the frame. A scene that cannot be loaded is logged and changes
  // nothing.
  static void LoadScene(std::string name, LoadMode mode = LoadMode::Replace);

  static void DestroyLater(Node& node);
  static void DestroyLater(Component& component);
  // Carries out the destructions and scene loads that have waited for it.
  static void EndFrame();
  // Destroys every node at once. Not from inside a frame.
  static void Clear();

 private:
  static void DestroyDoomed();
  static void Load(const std::string& name, LoadMode mode);
};

}  // namespace jv
