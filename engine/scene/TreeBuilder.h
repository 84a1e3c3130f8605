#pragma once

#include <memory>
#include <string>
#include <string_view>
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

  void Build(const Json& description, Node& node);

  std::shared_ptr<const Template> mSource;
  std::size_t mNextPlace = 0;
  std::vector<Node*> mTops;
  std::vector<Unread> mComponents;
};

}  // namespace jv
