/*
 * Feeds one input to each parser of network answers, then to the application's remote parameters.
 * No error is caught here, so an exception from a parser ends the run. Names that the parsers
 * accept must also pass IsPlainName.
 */
#include "framework/app/CountryCode.h"
#include "framework/net/promotion/MoreGameAnswers.h"
#include "game/core/GameApplication.h"
#include "tests/fuzz/Fuzz.h"

namespace jv {
namespace {

// The length keeps the zero byte in the set; without it the string would end before that byte.
// "a1" passes, "a1.mp4" does not.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find_first_of(std::string("/\\.?#\0", 6)) == std::string::npos;
}

}  // namespace

std::vector<std::string> FuzzSeeds() {
  return {R"({"countryCode": "AA"})", R"({"ads": false, "iap": true, "value": 1.5})",
          R"({"code": 0, "data": ["home", 7]})", R"({"code": "3", "msg": "refused"})",
          R"({"code": 0, "data": {"siteId": 1, "adsetId": "2", "frequencyDuration": 60, "frequencyLimit": 3,
              "material": {"adId": 4, "videoUrl": "v", "videoHash": "a1", "url": "u", "title": "t",
                           "description": "d"}}})"};
}

// The parsers are called directly: a client that acted on the input would fetch the addresses in it.
void FuzzOne(const std::string& input) {
  if (const auto country = ParseCountryCode(input)) Require(IsPlainName(*country));
  ParseAppLaunchAnswer(input);
  if (const AdListAnswer list = ParseAdListAnswer(input); list.verdict == MoreGameAnswer::Verdict::Accepted) {
    Require(IsPlainName(list.material.videoHash) && list.frequencyDuration > 0);
  }

  KwApplication& application = GameApplication::Instance();
  application.ApplyRemoteParams(input);
  // Reads one key as three types, whatever type the input gave it.
  application.GetRemoteInt("value", 0);
  application.GetRemoteFloat("value", 0);
  application.GetRemoteString("value", "");
}

}  // namespace jv
