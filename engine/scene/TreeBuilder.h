#pragma once

#include <deque>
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

  // A node's place names the nodes from the top down, as in "file: top/child".
  struct NodePlace final : PlaceStart {
    NodePlace(const std::string& file, const NodePlace* parent) : file(file), parent(parent) {}
    void Write(std::string& into) const override;

    const std::string& file;
    const NodePlace* parent;
    // The node's own, which stays as it is while the fields are read.
    std::string_view name;
  };

  void Build(const Json& description, Node& node, const NodePlace* parent);

  std::shared_ptr<const Template> mSource;
  std::vector<Node*> mTops;
  std::vector<Unread> mComponents;
  std::deque<NodePlace> mPlaces;
};

}  // namespace jv
