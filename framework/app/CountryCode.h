#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jv {

// The country in the geolocation service's answer, in small letters. It goes into a path, so anything but two
// ASCII letters is none.
std::optional<std::string> ParseCountryCode(std::string_view answer);

}  // namespace jv
