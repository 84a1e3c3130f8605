#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace jv {

// The nodes of a template or a scene as JSON, with every include merged in. A resource; its path is its
// file's name.
class Template {
 public:
  static std::shared_ptr<Template> LoadResource(const std::string& file);

  const std::string& file() const { return mFile; }
  // A list of one node for a template.
  const Json& nodes() const { return *mNodes; }
  // How many components the nodes name, so that a builder can make room for them at once.
  std::size_t components() const { return mComponents; }

 private:
  std::string mFile;
  std::shared_ptr<const Json> mNodes;
  std::size_t mComponents = 0;
};

}  // namespace jv
