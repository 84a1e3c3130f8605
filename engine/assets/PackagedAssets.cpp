#include "engine/assets/PackagedAssets.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/host/Screen.h"

namespace jv {
namespace {

std::vector<std::filesystem::path>& Folders() {
  static std::vector<std::filesystem::path> folders = [] {
    const std::unique_ptr<char, void (*)(void*)> program(SDL_GetBasePath(), SDL_free);
    return std::vector{std::filesystem::path(program ? program.get() : ".") / "assets"};
  }();
  return folders;
}

std::string Locate(const std::string& name) {
  for (const std::filesystem::path& folder : Folders()) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(folder / name, ignored)) return folder / name;
  }
  return {};
}

// The smaller levels, smallest first: the part of the file's name before its extension, and its pixels for
// each canvas unit.
struct Level {
  const char* infix;
  float pixelsPerUnit;
};
constexpr Level kSmallerLevels[] = {{".third", 0.5f}, {".half", 0.75f}};
// How far the screen may magnify a level's pixels: blurring by a tenth does not show. The next larger level
// would cost the memory and the uploads of more than twice the pixels, and shimmer, since textures have no
// mipmaps. In a window of 9:16, the third serves up to 426 pixels across, the half up to 640.
constexpr float kMostMagnified = 10.0f / 9;

}  // namespace

bool PackagedAssets::Exists(const std::string& name) { return !Locate(name).empty(); }

std::string PackagedAssets::PathOf(const std::string& name) {
  std::string path = Locate(name);
  if (path.empty()) throw AssetError(name + ": there is no such asset");
  return path;
}

std::string PackagedAssets::PathForScreen(const std::string& name, const std::string& extension) {
  for (const Level& level : kSmallerLevels) {
    std::string smaller = name;
    smaller.append(level.infix).append(extension);
    if (Screen::pixelsPerUnit() <= level.pixelsPerUnit * kMostMagnified && Exists(smaller))
      return PathOf(smaller);
  }
  return PathOf(name + extension);
}

std::string PackagedAssets::Read(const std::string& name) {
  const std::ifstream file(PathOf(name), std::ios::binary);
  if (!file) throw AssetError(name + ": the asset cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void PackagedAssets::AddFolder(const std::string& folder) { Folders().insert(Folders().begin(), folder); }

}  // namespace jv
