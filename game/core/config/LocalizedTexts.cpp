/*
 * Looks up texts in the string table, fills in their placeholders and puts them on the nodes named
 * after their keys. Mistakes in the tables are logged and answered with a visible substitute, so a
 * bad text does not stop the game.
 */
#include "game/core/config/LocalizedTexts.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/SystemLanguage.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/core/config/Tables.h"

namespace jv {

std::string LocalizedTexts::GetText(const TextKey& key) {
  if (const StringTemplate* row = StringTemplate::Tem(key)) return row->text;
  Log::Error("There is no text {}; add it to the string tables", key);
  return key;
}

std::string LocalizedTexts::GetSystemLanguage() { return ToLower(SystemLanguage::name()); }

bool LocalizedTexts::IsChinese() { return GetSystemLanguage().starts_with("chinese"); }

void LocalizedTexts::SetTextSizeByEnglish(Text& text, int size) {
  if (!IsChinese()) text.SetFontSize(size);
}

std::string LocalizedTexts::Fill(const std::string& text, fmt::format_args values) {
  try {
    return fmt::vformat(text, values);
  } catch (const fmt::format_error& error) {
    // For example, "{1}" with a single value ends up here, and the text is shown with its
    // placeholder.
    Log::Error("The text \"{}\" cannot be filled in ({}); mend its placeholders", text, error.what());
    return text;
  }
}

std::string UnescapeText(std::string_view text) {
  // The tables hold a backslash and an "n" as two characters; the doubled backslash matches those,
  // not a real line break.
  return ReplaceAll(ReplaceAll(text, "\\n", "\n"), "\\u3000", "\u3000");
}

void AtTextLocalization(Node& root) {
  for (Text* text : root.GetComponentsInChildren<Text>()) {
    // The node's name is itself the key, so a node named "@4002" gets the text of row "@4002".
    if (text->name().starts_with('@')) text->SetText(LocalizedTexts::GetText(text->name()));
  }
}

}  // namespace jv
