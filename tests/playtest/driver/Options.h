#pragma once

#include <cstdint>
#include <span>

namespace jv {

// Sets the data folder, screen, language, seed, clock and settings from the driver's command line.
// Answers the seed. Throws, with the usage, if the line is wrong.
std::uint32_t ApplyOptions(std::span<char*> arguments);

}  // namespace jv
