#pragma once

#include <string>

namespace jv {

// The read-only files that ship in the folder "assets" beside the program. A name is a path inside that
// folder.
class PackagedAssets {
 public:
  static bool Exists(const std::string& name);
  // The file's full path. Throws AssetError if there is no such file.
  static std::string PathOf(const std::string& name);
  // The file's bytes. Throws AssetError if there is no such file.
  static std::string Read(const std::string& name);

  // Looks for files in this folder first, as tests and tools do for assets of their own.
  static void AddFolder(const std::string& folder);
};

}  // namespace jv
