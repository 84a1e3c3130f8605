#pragma once

#include <functional>
#include <string>

namespace jv {

// Reads the texts of the nine tables, and chooses the string table by the system's language. The first lookup
// of any table runs Initialize.
class ConfigManager {
 public:
  // Maps the lower-case language name ("chinese" for every kind of Chinese) to the one that chooses the
  // string table: "chinese", "chinesetraditional" or any other. Install it before the first lookup.
  inline static std::function<std::string(const std::string&)> onLanguageConvert;

  static void Initialize();
  // Reads every text again; each table is parsed anew at its next lookup.
  static void Reset();
  // The text of tables/NAME.txt. Throws when there is none.
  static std::string GetConfigText(const std::string& name);

 private:
  inline static bool sInitialized = false;
};

}  // namespace jv
