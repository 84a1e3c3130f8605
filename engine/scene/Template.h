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

 private:
  std::string mFile;
  std::shared_ptr<const Json> mNodes;
};

}  // namespace jv
