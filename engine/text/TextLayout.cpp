#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"

namespace jv {
namespace {

bool IsBlank(char32_t character) { return character == U' ' || character == U'\n' || character == U'\r'; }

TextLine MakeLine(std::u32string_view characters, Font& font) {
  while (!characters.empty() && IsBlank(characters.back())) characters.remove_suffix(1);
  TextLine line{std::u32string(characters)};
  for (const char32_t character : characters) line.width += font.Advance(character);
  return line;
}

}  // namespace

std::vector<TextLine> BreakLines(std::string_view text, Font& font, std::optional<float> width) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
  if (characters.empty()) return {};

  // What may happen after each character. "zh" lets a line start with an opening quotation mark.
  std::vector<char> breaks(characters.size());
  const std::vector<utf32_t> codes(characters.begin(), characters.end());
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());

  std::vector<TextLine> lines;
  std::size_t start = 0;
  std::size_t lastChance = 0;
  float used = 0;
  const auto endLine = [&](std::size_t end) {
    lines.push_back(MakeLine(std::u32string_view(characters).substr(start, end - start), font));
    start = end;
    used = 0;
  };
  for (std::size_t i = 0; i < characters.size();) {
    used += font.Advance(characters[i]);
    if (width && used > *width && i > start && !IsBlank(characters[i])) {
      endLine(lastChance > start ? lastChance : i);
      i = start;
      continue;
    }
    if (breaks[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
    if (characters[i++] == U'\n') endLine(i);
  }
  endLine(characters.size());
  return lines;
}

}  // namespace jv
