/*
 * Parses a text, changes one to three of its values in place and prints it again. Learn fills a
 * list of members that Change grafts from; a run that replays a single input learns nothing, so
 * the list stays empty there. The same text, seed and learned members give the same result.
 */
#include "tests/fuzz/JsonMutator.h"

#include <random>
#include <vector>

#include "framework/util/JsonText.h"

namespace jv {
namespace {

using Json = nlohmann::ordered_json;

std::vector<std::pair<std::string, Json>> sMembers;

// Lists a value before its items, so the result holds at least the document itself. The pointers
// lead into the document.
void Collect(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& item : value) Collect(item, values);
}

std::vector<Json*> ValuesOf(Json& document) {
  std::vector<Json*> values;
  Collect(document, values);
  return values;
}

void Change(Json& value, std::minstd_rand& random) {
  static const Json kNumbers =
      Json::parse("[0, -1, 1, 1e-45, 1e-38, 1e-9, 400, 1e4, 1000000000, -1000000000, 2147483648, 1e300]");
  static const Json kOthers = Json::parse(R"([null, true, false, "", "..", "\u0000", [], {}, [[]], [{}]])");
  const auto any = [&](const auto& list) -> const auto& { return list[random() % list.size()]; };

  // The order of the cases matters: objects that lose no member, empty arrays, strings, booleans
  // and nulls fall through to the graft. An object gains or overwrites a member there, while
  // another value is replaced whole.
  if (random() % 8 == 0) {
    value = any(kOthers);
  } else if (value.is_number()) {
    value = any(kNumbers);
  } else if (value.is_structured() && !value.empty() && random() % 3 == 0) {
    value.erase(std::next(value.begin(), static_cast<int>(random() % value.size())));
  } else if (value.is_array() && !value.empty()) {
    value.push_back(Json(any(value)));
  } else if (!sMembers.empty()) {
    const auto& [name, member] = any(sMembers);
    (value.is_object() ? value[name] : value) = member;
  }
}

}  // namespace

void JsonMutator::Learn(std::string_view text) {
  std::optional<Json> document = ParseJsonObject(text);
  if (!document) return;
  for (const Json* value : ValuesOf(*document)) {
    if (!value->is_object()) continue;
    for (const auto& member : value->items()) sMembers.emplace_back(member.key(), member.value());
  }
}

std::string JsonMutator::Mutate(std::string_view text, unsigned seed) {
  std::optional<Json> document = ParseJsonObject(text);
  if (!document) return {};
  std::minstd_rand random(seed);
  for (auto changes = 1 + random() % 3; changes > 0; --changes) {
    // Collected anew for each change, since the one before may have erased or moved values.
    const std::vector<Json*> values = ValuesOf(*document);
    Change(*values[random() % values.size()], random);
  }
  return document->dump();
}

}  // namespace jv
