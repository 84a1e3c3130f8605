#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace jv {

// The animations of a win, which play on top of the panel and remove themselves. Each calls back at its end,
// and at once if its template is missing.

void PlayJadeBurst(Node& panel, std::string_view animation, const Callback& done);

// The food flies into `bar`, which must lie within the panel. It carries `credit` as a RewardInFlight.
void PlayFoodFly(Node& panel, Node& bar, Callback credit, const Callback& done);

}  // namespace jv
