#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <type_traits>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"

namespace jv {
namespace {

static_assert(std::is_same_v<utf32_t, std::uint32_t>);

bool IsBlank(char32_t character) { return character == U' ' || character == U'\n' || character == U'\r'; }

}  // namespace

void LineBreaker::EndLine(std::size_t start, std::size_t end, Font& font) {
  std::u32string_view characters = std::u32string_view(mCharacters).substr(start, end - start);
  while (!characters.empty() && IsBlank(characters.back())) characters.remove_suffix(1);
  TextLine& line = mLines.emplace_back(TextLine{characters});
  for (const char32_t character : characters) line.width += font.Advance(character);
}

const std::vector<TextLine>& LineBreaker::Break(std::string_view text, Font& font,
                                                std::optional<float> width) {
  mCharacters.clear();
  mLines.clear();
  for (std::size_t offset = 0; offset < text.size();) mCharacters += NextCharacter(text, offset);
  if (mCharacters.empty()) return mLines;

  // "zh" lets a line start with an opening quotation mark.
  mCodes.assign(mCharacters.begin(), mCharacters.end());
  mBreaks.resize(mCharacters.size());
  set_linebreaks_utf32(mCodes.data(), mCodes.size(), "zh", mBreaks.data());

  std::size_t start = 0;
  std::size_t lastChance = 0;
  float used = 0;
  const auto endLine = [&](std::size_t end) {
    EndLine(start, end, font);
    start = end;
    used = 0;
  };
  for (std::size_t i = 0; i < mCharacters.size();) {
    used += font.Advance(mCharacters[i]);
    if (width && used > *width && i > start && !IsBlank(mCharacters[i])) {
      endLine(lastChance > start ? lastChance : i);
      i = start;
      continue;
    }
    if (mBreaks[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
    if (mCharacters[i++] == U'\n') endLine(i);
  }
  endLine(mCharacters.size());
  return mLines;
}

}  // namespace jv
