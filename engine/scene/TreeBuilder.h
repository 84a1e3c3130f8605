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
    // The name that the node's description gives it.
    std::string_view name;
  };
  // What the fields that the builder hands out point into. Each of them shares it, so that a field which a
  // component keeps can still say where it is after a failed build has removed the nodes and ended the
  // builder.
  struct Places {
    std::shared_ptr<const Template> source;
    std::deque<NodePlace> nodes;
  };

  void Build(const Json& description, Node& node, const NodePlace* parent);

  std::shared_ptr<Places> mPlaces;
  std::vector<Node*> mTops;
  std::vector<Unread> mComponents;
};

}  // namespace jv
