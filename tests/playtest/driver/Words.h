#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Strings.h"

namespace jv {

// Takes what stands before the separator, and the separator, off the front of the text. Without one it takes
// all.
inline std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
  const std::size_t end = text.find(separator);
  const std::string_view taken = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + separator.size());
  return taken;
}

// Throws unless the word is a number of a sensible size.
template <class Number>
Number RequireNumber(std::string_view word) {
  const std::optional<Number> number = ParseNumber<Number>(word);
  if (!number || std::abs(static_cast<double>(*number)) > 1e11) {
    throw std::runtime_error('"' + std::string(word) + "\" is not a number");
  }
  return *number;
}

}  // namespace jv
