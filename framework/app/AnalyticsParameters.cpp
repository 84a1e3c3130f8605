/*
 * Flattens the typed parameters of an analytics event into one text for the bridge.
 */
#include "framework/app/AnalyticsParameters.h"

#include <fmt/format.h>

#include "framework/app/BridgeMessage.h"

namespace jv {

std::string TextForm(const AnalyticsValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

// The pairs ("level", 3) and ("won", true) give "level#%#3#%#won#%#True"; an empty list gives an
// empty text, not none.
std::optional<std::string> ParameterText(const std::optional<AnalyticsParameters>& parameters) {
  if (!parameters) return std::nullopt;
  std::vector<std::string> fields;
  for (const auto& [key, value] : *parameters) {
    fields.push_back(key);
    fields.push_back(TextForm(value));
  }
  return fmt::to_string(fmt::join(fields, BridgeMessage::kSeparator));
}

}  // namespace jv
