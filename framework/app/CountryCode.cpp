/*
 * Takes the country code out of a JSON answer and gives none at the first check that fails.
 */
#include "framework/app/CountryCode.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "framework/util/JsonText.h"

namespace jv {

std::optional<std::string> ParseCountryCode(std::string_view answer) {
  const auto document = ParseJsonObject(answer);
  if (!document || !document->contains("countryCode")) return std::nullopt;
  std::string code = ToLower(JsonValueText(document->at("countryCode")));
  const auto isLetter = [](char character) { return character >= 'a' && character <= 'z'; };
  // "DE" has become "de" by now and passes; "deu" and "d1" give none.
  if (code.size() != 2 || !std::ranges::all_of(code, isLetter)) return std::nullopt;
  return code;
}

}  // namespace jv
