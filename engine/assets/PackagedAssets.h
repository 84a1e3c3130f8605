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
  // The file of an asset that may come at smaller levels too, NAME.third.EXTENSION at 0.5 pixels for each
  // canvas unit and NAME.half.EXTENSION at 0.75, beside NAME.EXTENSION: the smallest that there is of those
  // that the screen magnifies by a tenth at most, or else the whole. The build writes every texture at all
  // three, and a video may have a half.
  static std::string PathForScreen(const std::string& name, const std::string& extension);
  // The file's bytes. Throws AssetError if there is no such file.
  static std::string Read(const std::string& name);

  // Looks for files in this folder first, as tests and tools do for assets of their own.
  static void AddFolder(const std::string& folder);
};

}  // namespace jv
