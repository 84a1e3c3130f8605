#pragma once

#include <string>

#include "engine/core/Event.h"

namespace jv {

// The desktop's host: opens a portrait window as the phone's screen, starts the engine, calls `start`, and
// runs frames until the program quits. Returns the status for main; what goes wrong on the way up is one line
// in the log. A program that must keep away from the game's save names a `dataSubfolder`, which becomes its
// whole data folder.
int RunInWindow(const std::string& title, const Callback& start, const std::string& dataSubfolder = {});

}  // namespace jv
