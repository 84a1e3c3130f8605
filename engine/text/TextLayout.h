#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jv {

class Font;

struct TextLine {
  // Without the blanks at its end.
  std::u32string characters;
  // In units of the font size.
  float width = 0;
};

// Breaks a text at its line feeds and, given a width in units of the font size, where Unicode's rules allow
// it: between Latin words, and between Chinese characters unless the next is punctuation. A longer word is
// cut.
std::vector<TextLine> BreakLines(std::string_view text, Font& font, std::optional<float> width);

}  // namespace jv
