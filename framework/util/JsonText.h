#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace jv {

// Reads JSON that comes from outside the program. None unless the text is JSON, nested no deeper than is
// safe to copy and write out again.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text);
// The same, and none unless it is an object.
std::optional<nlohmann::ordered_json> ParseJsonObject(std::string_view text);

// A string's own text; any other value written as JSON.
std::string JsonValueText(const nlohmann::ordered_json& value);

}  // namespace jv
