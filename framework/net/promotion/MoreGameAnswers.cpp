/*
 * Turns the service's JSON text into typed answers. Both public functions run the same Parse,
 * which judges the code and the data and then picks the ReadData overload for the answer's type.
 * The small readers throw UnusableField for a missing or unfit value, and Parse catches it and
 * returns an empty answer, whose verdict is Malformed. One bad field therefore spoils the whole
 * answer.
 */
#include "framework/net/promotion/MoreGameAnswers.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "framework/util/JsonText.h"

namespace jv {
namespace {

using Json = nlohmann::ordered_json;
using Verdict = MoreGameAnswer::Verdict;

constexpr std::size_t kLongestHash = 128;
constexpr const char* kHashCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";

struct UnusableField : std::exception {};

const Json& Member(const Json& object, const char* key) {
  // contains is also false when the value is not an object, so data of the wrong kind ends as
  // Malformed too.
  if (!object.contains(key)) throw UnusableField();
  return object.at(key);
}

std::string AsText(const Json& value) {
  if (value.is_null() || value.is_structured()) throw UnusableField();
  return JsonValueText(value);
}

// The service writes numbers as numbers or as text.
template <class T>
T AsNumber(const Json& value) {
  const std::optional<T> number = ParseNumber<T>(AsText(value));
  if (!number) throw UnusableField();
  return *number;
}

std::string AsFileName(const Json& value) {
  std::string name = AsText(value);
  // The name becomes part of a path in the cache. Dots and slashes are not among the accepted
  // characters, so "../a" is refused.
  const bool plain = name.find_first_not_of(kHashCharacters) == std::string::npos;
  if (name.empty() || name.size() > kLongestHash || !plain) throw UnusableField();
  return name;
}

void ReadData(const Json& data, AppLaunchAnswer& answer) {
  if (!data.is_array()) throw UnusableField();
  for (const Json& site : data) answer.sites.push_back(AsText(site));
}

void ReadData(const Json& data, AdListAnswer& answer) {
  answer.siteId = AsNumber<std::int64_t>(Member(data, "siteId"));
  answer.adsetId = AsNumber<std::int64_t>(Member(data, "adsetId"));
  // 0 or less becomes 1, because MoreGameGroup divides the time by this number.
  answer.frequencyDuration = std::max(1, AsNumber<int>(Member(data, "frequencyDuration")));
  answer.frequencyLimit = AsNumber<int>(Member(data, "frequencyLimit"));
  const Json& material = Member(data, "material");
  answer.material.adId = AsNumber<std::int64_t>(Member(material, "adId"));
  answer.material.videoUrl = AsText(Member(material, "videoUrl"));
  answer.material.videoHash = AsFileName(Member(material, "videoHash"));
  answer.material.url = AsText(Member(material, "url"));
  answer.material.title = AsText(Member(material, "title"));
  answer.material.description = AsText(Member(material, "description"));
}

template <class Answer>
Answer Parse(std::string_view text) try {
  const std::optional<Json> document = ParseJsonObject(text);
  if (!document) return {};
  Answer answer;
  const auto data = document->find("data");
  // The code is read first, so an answer without one is Malformed whatever its data.
  // {"code":5,"msg":"busy"} is Refused with "busy", and {"code":0} is Refused with an empty msg.
  if (AsNumber<int>(Member(*document, "code")) != 0 || data == document->end() || data->is_null()) {
    answer.verdict = Verdict::Refused;
    if (document->contains("msg")) answer.msg = JsonValueText(document->at("msg"));
  } else {
    answer.verdict = Verdict::Accepted;
    ReadData(*data, answer);
  }
  return answer;
} catch (const UnusableField&) {
  // A new answer drops the fields and the verdict that were set before the throw.
  return {};
}

}  // namespace

AppLaunchAnswer ParseAppLaunchAnswer(std::string_view text) { return Parse<AppLaunchAnswer>(text); }

AdListAnswer ParseAdListAnswer(std::string_view text) { return Parse<AdListAnswer>(text); }

}  // namespace jv
