#pragma once

namespace jv {

// Closes every popup by real taps, as a player would, until the village has been left alone for long enough
// for the last effect to end. Throws if that can't be done.
void CloseEverything();

}  // namespace jv
