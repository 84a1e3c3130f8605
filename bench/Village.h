#pragma once

#include <cstddef>
#include <string_view>

#include "engine/render/DrawList.h"

namespace jv {

// What to tap in the village to open a panel, and what to tap to close it.
struct Panel {
  const char* name;
  const char* opener;
  const char* closer;
};
inline constexpr Panel kPanels[] = {{"labour", "workBtn", "WorkPanel/closeBtn"},
                                    {"building", "buildBtn", "BuildPanel/close"},
                                    {"technology", "technologyBtn", "TechnologyPanel/close"},
                                    {"store", "TokenBox/jadeBg", "StorePanel/close"},
                                    {"happiness", "TokenBox/happinessBg", "HappniessPanel/close"},
                                    {"home", "homeSet", "0.5,0.9"}};

// Starts the real game, once, on a complete village with no end of rice.
void EnterCompleteVillage();
// How often the game has written to its data folder, as each save does.
std::size_t WritesSoFar();
// Taps the node, and waits until whatever that opens or closes stands still.
void TapAndSettle(std::string_view place);
// One whole frame up to the finished draw list, which it returns.
const DrawList& FrameAndDrawList();

}  // namespace jv
