#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace jv {

// The one writable folder of the application: SDL's preference path, unless `Open` names another.
// A `name` is a path inside it, relative or full. Failures are logged and reported by the result.
class DataFolder {
 public:
  // Makes `path` the data folder, creating it if need be. Call it before anything is read from it.
  static void Open(const std::filesystem::path& path);
  static const std::filesystem::path& Path();

  // Claims the folder until the process ends. Throws when another process has it.
  static void Lock();

  static bool Exists(const std::filesystem::path& name);
  // The file's bytes; none when it is missing or can't be read.
  static std::optional<std::string> Read(const std::filesystem::path& name);
  // Replaces the file as a whole: whatever happens, it holds either its old bytes or all the new ones.
  // With a `backup` name, the old bytes are kept under that name.
  static bool Write(const std::filesystem::path& name, std::string_view bytes,
                    const std::filesystem::path& backup = {});
  static bool Rename(const std::filesystem::path& name, const std::filesystem::path& newName);
  static bool Delete(const std::filesystem::path& name);
  // Creates the folder if it is missing and gives its full path.
  static std::filesystem::path CreateFolder(const std::filesystem::path& name);

  // Raised as a Write begins, with the name and the bytes.
  static inline Event<const std::filesystem::path&, std::string_view> onWrite;
};

}  // namespace jv
