/*
 * Decodes one UTF-8 character, taking its length from the leading ones of its first byte. The
 * offset must lie inside the text.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace jv {

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text[offset++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is not consumed, so the next call starts with it.
    if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text[offset++] & 0x3F);
  }
  return character;
}

}  // namespace jv
