#pragma once

#include <string>

namespace jv {

// The one source of the player's language, by its name: "English", "ChineseSimplified", "ChineseTraditional",
// ...
class SystemLanguage {
 public:
  // Follows the system's locale unless it has been set.
  static const std::string& name();
  static void Set(std::string name);
};

}  // namespace jv
