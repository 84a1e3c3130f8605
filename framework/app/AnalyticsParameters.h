#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace jv {

using AnalyticsValue = std::variant<std::string, int, float, bool>;
// The parameters of an analytics event, in the order in which they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// A bool is "True" or "False"; a float has a point, whatever the locale.
std::string TextForm(const AnalyticsValue& value);
// Keys and values joined into one bridge text; none when there are no parameters at all.
std::optional<std::string> ParameterText(const std::optional<AnalyticsParameters>& parameters);

}  // namespace jv
