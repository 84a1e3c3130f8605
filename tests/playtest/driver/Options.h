#pragma once

#include <span>

namespace jv {

// Sets the data folder, screen, language, seed, clock and settings from the driver's command line.
// Throws, with the usage, if that is wrong.
void ApplyOptions(std::span<char*> arguments);

}  // namespace jv
