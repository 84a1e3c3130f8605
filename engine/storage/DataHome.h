#pragma once

#include <filesystem>
#include <optional>

namespace jv {

// Where the user's applications keep their data, by the XDG Base Directory rules: `XDG_DATA_HOME` when it
// is an absolute path (empty or relative, it is ignored), else ".local/share" in the home folder. The home
// is `HOME` when that is an absolute path, else the one that the password database gives the user. None
// when the user has no home.
std::optional<std::filesystem::path> DataHome();

}  // namespace jv
