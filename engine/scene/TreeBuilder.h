#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"

namespace jv {

class Template;

// Makes a template's nodes in two stages, so that nothing runs before all of them stand.
class TreeBuilder {
 public:
  // Builds the nodes under the parent and has their components read their fields. Throws AssetError, and then
  // leaves nothing behind.
  TreeBuilder(std::shared_ptr<const Template> source, Node& parent);

  // Runs every OnCreate and returns the top nodes.
  std::vector<Node*> Finish();

 private:
  struct Unread {
    Component* component;
    Field fields;
  };

  static Field At(const Json& description, const std::string& place);
  void Build(const Json& description, Node& node, const std::string& parentPlace);

  std::shared_ptr<const Template> mSource;
  std::vector<Node*> mTops;
  std::vector<Unread> mComponents;
  // The place of each node, and of its children, as asset errors name them.
  std::deque<std::string> mPlaces;
};

}  // namespace jv
