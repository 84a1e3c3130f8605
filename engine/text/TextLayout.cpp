/*
 * Turns UTF-8 text into lines and measures them in units of the font size. Break decodes the text,
 * decides once for all of it whether it counts as Chinese, asks libunibreak where lines may end,
 * then adds up the widths and passes each finished range to EndLine. Both measure with BoxOf, so a
 * line's stored width agrees with the test that broke it.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <type_traits>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"

namespace jv {
namespace {

// Break passes mCodes, a vector of std::uint32_t, to the library as utf32_t.
static_assert(std::is_same_v<utf32_t, std::uint32_t>);

bool IsBlank(char32_t character) { return character == U' ' || character == U'\n' || character == U'\r'; }

// The unified ideographs and their extensions, which Chinese texts hold and others do not; a Latin text may
// hold Chinese punctuation, such as an ideographic space for an indent.
bool IsHan(char32_t character) {
  return (character >= 0x3400 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
         character >= 0x20000;
}

bool IsOpeningQuote(char32_t character) { return character == U'\u201C' || character == U'\u2018'; }
bool IsClosingQuote(char32_t character) { return character == U'\u201D' || character == U'\u2019'; }

}  // namespace

CharacterBox BoxOf(char32_t character, Font& font, bool chinese) {
  const float advance = font.Advance(character);
  if (!chinese || advance >= 1) return {advance, 0};
  // An opening mark with an advance of 0.4 gets an inset of 0.6, so that it ends at the right edge
  // of its box.
  if (IsOpeningQuote(character)) return {1, 1 - advance};
  if (IsClosingQuote(character)) return {1, 0};
  return {advance, 0};
}

void LineBreaker::EndLine(std::size_t start, std::size_t end, Font& font) {
  std::u32string_view characters = std::u32string_view(mCharacters).substr(start, end - start);
  while (!characters.empty() && IsBlank(characters.back())) characters.remove_suffix(1);
  TextLine& line = mLines.emplace_back(TextLine{characters, 0, mChinese});
  for (const char32_t character : characters) line.width += BoxOf(character, font, mChinese).advance;
}

const std::vector<TextLine>& LineBreaker::Break(std::string_view text, Font& font,
                                                std::optional<float> width) {
  mCharacters.clear();
  mLines.clear();
  for (std::size_t offset = 0; offset < text.size();) mCharacters += NextCharacter(text, offset);
  if (mCharacters.empty()) return mLines;
  mChinese = std::ranges::any_of(mCharacters, IsHan);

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
    used += BoxOf(mCharacters[i], font, mChinese).advance;
    // A blank may overrun the width, as EndLine trims it. Each line cut here keeps at least one
    // character, so a width narrower than a character cannot loop for ever.
    if (width && used > *width && i > start && !IsBlank(mCharacters[i])) {
      endLine(lastChance > start ? lastChance : i);
      // The characters after the break are measured again, now as part of the new line.
      i = start;
      continue;
    }
    if (mBreaks[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
    if (mCharacters[i++] == U'\n') endLine(i);
  }
  // After a final line feed this adds an empty line: "a\n" gives two.
  endLine(mCharacters.size());
  return mLines;
}

}  // namespace jv
