#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"

namespace jv {

// The nodes of a template or a scene as JSON, with every include merged in. A resource; its path is its
// file's name.
class Template {
 public:
  // A node's place names the nodes from the top down, as in "file: top/child".
  struct NodePlace final : PlaceStart {
    NodePlace(const std::string& file, const NodePlace* parent, std::string_view name)
        : file(file), parent(parent), name(name) {}
    void Write(std::string& into) const override;

    const std::string& file;
    const NodePlace* parent;
    std::string_view name;
  };

  static std::shared_ptr<Template> LoadResource(const std::string& file);
  Template() = default;
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& file() const { return mFile; }
  // A list of one node for a template.
  const Json& nodes() const { return *mNodes; }
  // How many components the nodes name, so that a builder can make room for them at once.
  std::size_t components() const { return mComponents; }
  // Each node's place, each node before its children, as a builder meets them. They live beside the nodes'
  // JSON, so a field of a node may point to its place for as long as it may point to its value.
  const std::deque<NodePlace>& places() const { return mPlaces; }

 private:
  std::string mFile;
  std::shared_ptr<const Json> mNodes;
  std::size_t mComponents = 0;
  std::deque<NodePlace> mPlaces;
};

}  // namespace jv
