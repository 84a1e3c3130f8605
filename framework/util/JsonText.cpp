/*
 * Parses JSON text without throwing on malformed input, and refuses nesting beyond a fixed depth.
 */
#include "framework/util/JsonText.h"

namespace jv {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 32;

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
  bool tooDeep = false;
  const auto keep = [&](int depth, Json::parse_event_t, const Json&) {
    // Returning false only drops the value at hand, and the parse could still succeed with parts
    // missing; the flag makes the whole text fail.
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  Json document = Json::parse(text, keep, /*allow_exceptions=*/false);
  if (tooDeep || document.is_discarded()) return std::nullopt;
  return document;
}

std::optional<Json> ParseJsonObject(std::string_view text) {
  std::optional<Json> document = ParseJson(text);
  if (document && !document->is_object()) document.reset();
  return document;
}

std::string JsonValueText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace jv
