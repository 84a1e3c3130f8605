#pragma once

#include <string>
#include <string_view>

namespace jv {

// The one source of the player's language, by its name: "English", "ChineseSimplified", "ChineseTraditional",
// ...
class SystemLanguage {
 public:
  // Follows the system's locale unless it has been set.
  static const std::string& name();
  static void Set(std::string name);

  // The name for a locale's two codes, such as "zh" and "TW".
  static std::string NameOfLocale(std::string_view language, std::string_view country);
};

}  // namespace jv
