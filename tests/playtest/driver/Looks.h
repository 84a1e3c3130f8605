#pragma once

#include <string>
#include <string_view>

namespace jv {

// Queries about how a node looks to the player. Each takes a node's path.
namespace Looks {

// The colour of the graphic on the node, or the first below it, as bytes: "191,60,48,255".
std::string Colour(std::string_view path);
// How opaque that graphic is drawn, its own alpha under the canvas groups above it, to two places.
std::string Alpha(std::string_view path);

// The name of the sprite that the image on the node, or the first below it, shows; "none" without one.
std::string Sprite(std::string_view path);
// How much of that image a fill shows, to two places: "1.00" for the whole.
std::string Fill(std::string_view path);
// The font size of the text on the node, or the first below it.
std::string Size(std::string_view path);

}  // namespace Looks

}  // namespace jv
