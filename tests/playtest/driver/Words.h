#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace jv {

// Takes what stands before the separator, and the separator, off the front of the text. Without one it takes
// all.
inline std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
  const std::size_t end = text.find(separator);
  const std::string_view taken = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + separator.size());
  return taken;
}

inline std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  return first == std::string_view::npos ? ""
                                         : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Throws unless the whole word is a number of a sensible size.
template <class Number>
Number ParseNumber(std::string_view word) {
  Number number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size() ||
      !(std::abs(static_cast<double>(number)) < 1e11)) {
    throw std::runtime_error('"' + std::string(word) + "\" is not a number");
  }
  return number;
}

}  // namespace jv
