#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace jv {

class Node;
class Text;

// The key of a row of the string table: "@" and digits. A text node that shows the text is named the same.
using TextKey = std::string;

// The texts of the string table, in the player's language. GameManager inherits these operations.
class LocalizedTexts {
 public:
  // The text as it is stored, escapes and placeholders included. A key that the table lacks is logged and
  // returned in its text's place.
  static std::string GetText(const TextKey& key);
  // The text with the first value in the place of "{0}", the second in that of "{1}", and so on.
  template <class... Values>
  static std::string GetText(const TextKey& key, const Values&... values) {
    return Fill(GetText(key), fmt::make_format_args(values...));
  }

  // The name of the system's language in lower case.
  static std::string GetSystemLanguage();
  static bool IsChinese();
  // Sets the font size, except in Chinese, which keeps the template's.
  static void SetTextSizeByEnglish(Text& text, int size);

 private:
  static std::string Fill(const std::string& text, fmt::format_args values);
};

// Turns the escapes of the string tables into a line break and an ideographic space.
std::string UnescapeText(std::string_view text);

// Gives every active Text on or below the node, whose own node's name begins with "@", the text of that key.
void AtTextLocalization(Node& root);

}  // namespace jv
