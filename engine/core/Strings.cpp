/*
 * Works on bytes, whatever the locale; ReplaceAll is a Split whose pieces are joined again with
 * the replacement.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace jv {

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  // An empty separator would be found at 0 for ever, so the text then comes back as one piece.
  // Splitting "a,,b" at "," gives "a", "" and "b".
  for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return fmt::to_string(fmt::join(Split(text, from), to));
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  // Text of white space alone has no first character to keep.
  return first == text.npos ? std::string_view()
                            : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

}  // namespace jv
