#pragma once

#include "game/economy/labour/rules/Payout.h"

namespace jv {

// Writes a spin's outcome to the developer log.
void LogResult(const Faces& faces, const Payout& payout);

}  // namespace jv
