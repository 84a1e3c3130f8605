#include "engine/assets/PackagedAssets.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/assets/AssetError.h"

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

}  // namespace

bool PackagedAssets::Exists(const std::string& name) { return !Locate(name).empty(); }

std::string PackagedAssets::PathOf(const std::string& name) {
  std::string path = Locate(name);
  if (path.empty()) throw AssetError(name + ": there is no such asset");
  return path;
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
