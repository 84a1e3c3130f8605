#pragma once

#include <cstddef>
#include <string_view>

namespace jv {

// Reads the character that starts at `offset` and moves `offset` past it. A malformed byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& offset);

}  // namespace jv
