#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jv {

class Font;

struct TextLine {
  // Without the blanks at its end.
  std::u32string_view characters;
  // In units of the font size.
  float width = 0;
  // Whether it belongs to a text that holds Chinese characters, which sets its quotation marks as Chinese.
  bool chinese = false;
};

// How far the pen moves past a character, and how far past the pen its glyph is drawn, in units of the font
// size.
struct CharacterBox {
  float advance = 0;
  float inset = 0;
};

// Chinese type gives a quotation mark the full box of a Chinese character, an opening mark at the right of
// its box and a closing mark at its left, next to the words that they enclose. The typeface has only the
// narrow Latin marks, so in a Chinese line they are placed so; everything else keeps its own advance.
CharacterBox BoxOf(char32_t character, Font& font, bool chinese);

// Breaks a text at its line feeds and, given a width in units of the font size, where Unicode's rules allow
// it: between Latin words, and between Chinese characters unless the next is punctuation. A longer word is
// cut. It keeps its memory from one text to the next, so that once it has broken a text as long as the next
// it allocates nothing.
class LineBreaker {
 public:
  LineBreaker() = default;
  // The lines point into the breaker.
  LineBreaker(const LineBreaker&) = delete;
  LineBreaker& operator=(const LineBreaker&) = delete;

  // The lines last until the next call.
  const std::vector<TextLine>& Break(std::string_view text, Font& font, std::optional<float> width);

 private:
  void EndLine(std::size_t start, std::size_t end, Font& font);

  std::u32string mCharacters;
  bool mChinese = false;
  std::vector<std::uint32_t> mCodes;
  // What may happen after each character.
  std::vector<char> mBreaks;
  std::vector<TextLine> mLines;
};

}  // namespace jv
