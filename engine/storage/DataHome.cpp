#include "engine/storage/DataHome.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace jv {
namespace {

namespace fs = std::filesystem;

// The variable's value when it is an absolute path. An empty one would put the data at the root, and a
// relative one in whatever folder the game was started from.
std::optional<fs::path> AbsoluteFrom(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

std::optional<fs::path> HomeFromPasswordDatabase() {
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
  const fs::path home = found->pw_dir ? found->pw_dir : "";
  if (!home.is_absolute()) return std::nullopt;
  return home;
}

}  // namespace

std::optional<fs::path> DataHome() {
  if (std::optional<fs::path> data = AbsoluteFrom("XDG_DATA_HOME")) return data;
  std::optional<fs::path> home = AbsoluteFrom("HOME");
  if (!home) home = HomeFromPasswordDatabase();
  if (!home) return std::nullopt;
  return *home / ".local" / "share";
}

}  // namespace jv
