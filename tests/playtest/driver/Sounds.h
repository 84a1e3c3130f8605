#pragma once

#include <string>
#include <string_view>

namespace jv {

// What the player hears, by the sound's key. Listening begins once the game has put in its way of finding a
// key's clip, which it does as it starts.
namespace Sounds {

void Listen();
// The keys of the sounds begun since it was last asked, in order and apart by spaces; "none" if none was.
std::string Heard();
// Whether the latest play of the key sounds now, muted or not.
std::string Playing(std::string_view key);

}  // namespace Sounds

}  // namespace jv
