/*
 * Loads the raw text of each table and hands it to the table's row class, which parses it at a
 * later lookup. Initialize does this once; Reset clears the flag so that it runs again, including
 * the choice of language.
 */
#include "game/core/config/ConfigManager.h"

#include "engine/assets/PackagedAssets.h"
#include "game/core/config/LocalizedTexts.h"
#include "game/core/config/Tables.h"

namespace jv {
namespace {

std::string StringTableName() {
  std::string language = LocalizedTexts::GetSystemLanguage();
  // Folds "chinesetraditional" into "chinese" too, so the traditional table is chosen only when
  // onLanguageConvert returns that name.
  if (language.find("chinese") != std::string::npos) language = "chinese";
  if (ConfigManager::onLanguageConvert) language = ConfigManager::onLanguageConvert(language);
  if (language == "chinese") return "StringTemplate_Chinese";
  if (language == "chinesetraditional") return "StringTemplate_ChineseTraditional";
  return "StringTemplate";
}

template <class Row>
void Load(std::string_view name = Row::kTable) {
  Row::SetSerializeCsv(ConfigManager::GetConfigText(std::string(name)));
}

}  // namespace

void ConfigManager::Initialize() {
  if (sInitialized) return;
  // Set before anything else, because a table lookup calls Initialize as well: one made from
  // onLanguageConvert returns here instead of recursing.
  sInitialized = true;
  const std::string stringTable = StringTableName();
  Load<BuildTemplate>();
  Load<CommonConfigTemplate>();
  Load<LuckyDrawTemplate>();
  Load<MessageTemplate>();
  Load<SigninTemplate>();
  Load<SoundTemplate>();
  Load<StoreTemplate>();
  // The one table whose file name depends on the language and may differ from its kTable.
  Load<StringTemplate>(stringTable);
  Load<TechnologyTemplate>();
}

void ConfigManager::Reset() {
  sInitialized = false;
  Initialize();
}

std::string ConfigManager::GetConfigText(const std::string& name) {
  return PackagedAssets::Read("tables/" + name + ".txt");
}

}  // namespace jv
