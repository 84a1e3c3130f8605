/*
 * Splits a bridge text once, at construction, and serves its fields by index.
 */
#include "framework/app/BridgeMessage.h"

#include "engine/core/Strings.h"

namespace jv {

BridgeMessage::BridgeMessage(std::string_view text) {
  for (const std::string_view field : Split(text, kSeparator)) mFields.emplace_back(field);
}

std::optional<std::string> BridgeMessage::Text(std::size_t index) const {
  if (index >= mFields.size()) return std::nullopt;
  return mFields[index];
}

std::optional<int> BridgeMessage::Integer(std::size_t index) const {
  // A missing field is read as an empty text, so both failures end in ParseNumber.
  return ParseNumber<int>(Text(index).value_or(""));
}

}  // namespace jv
