#pragma once

#include <string_view>

namespace jv {

// Starts the real game, once, on a complete village with no end of rice.
void EnterCompleteVillage();
// Taps the node, and waits until whatever that opens or closes stands still.
void TapAndSettle(std::string_view place);
// One whole frame up to the finished draw list. Returns the number of draw calls.
std::size_t FrameAndDrawList();

}  // namespace jv
