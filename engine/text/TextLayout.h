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
};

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
  std::vector<std::uint32_t> mCodes;
  // What may happen after each character.
  std::vector<char> mBreaks;
  std::vector<TextLine> mLines;
};

}  // namespace jv
