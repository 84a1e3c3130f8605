#pragma once

#include <string>
#include <vector>

namespace jv {

// Every target defines these two. They run with the engine and the game's application started.

// Well-formed inputs to start from.
std::vector<std::string> FuzzSeeds();
// Hands the input to the code under test, and catches only the errors that this code promises.
void FuzzOne(const std::string& input);

// The bytes of every file in and below this folder of the packaged assets.
std::vector<std::string> ShippedFiles(const std::string& folder);
// Adds a packaged asset, or replaces one that was added before.
void WriteAsset(const std::string& name, const std::string& bytes);
// Runs a few frames, short and long, and builds the draw list of each. Then destroys all but the application.
void ShowAndClear();
// Ends the run, as a crash would, when a promise does not hold.
void Require(bool promise);

}  // namespace jv
