/*
 * Turns the catalogue's JSON object for one product into display texts and subscription terms. The
 * constructor reads everything at once; a missing or malformed period leaves its count at 0, which
 * subscriptionDetail takes as no trial or no subscription. That text is built at the first request
 * and then kept, so a later change of the system language does not reach it.
 */
#include "framework/app/IapProduct.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/SystemLanguage.h"
#include "framework/util/JsonText.h"

namespace jv {
namespace {

using Json = nlohmann::ordered_json;

// The units stand in the order of unitToIndex's results, which serve as indexes into them.
struct Wording {
  std::array<const char*, 4> units;
  const char* trial;
  const char* followOn;
};

constexpr Wording kChinese{{"天", "周", "月", "年"}, "{0}{1}试用", "后续 {0}/{1}"};
constexpr Wording kEnglish{{"day", "week", "month", "year"}, "{0} {1}s trial", "Then {0}/{1}"};

std::string TextOf(const Json& product, const char* key) {
  return product.contains(key) ? JsonValueText(product.at(key)) : "Not configured";
}

// A period is a marker, a count and a unit letter, as in "P3D" or "P14D".
void ReadPeriod(const Json& product, const char* key, int& unit, int& numberOfUnits) {
  const std::string text = product.contains(key) ? ToLower(JsonValueText(product.at(key))) : "";
  // Needed before the substr below, which throws when it starts past the end of an empty text.
  if (text.empty()) return;
  // The search starts after the marker: "p14d" gives letter 3 and the count "14". In "p14" no
  // letter is found; substr then takes the rest, and the npos check rejects it.
  const std::size_t letter = text.find_first_not_of("0123456789", 1);
  const auto count = ParseNumber<int>(std::string_view(text).substr(1, letter - 1));
  if (!count || letter == std::string::npos) {
    Log::Warning("The {} \"{}\" is ignored: it should read like \"P3D\".", key, text);
    return;
  }
  unit = IapProduct::unitToIndex(text[letter]);
  numberOfUnits = *count;
}

}  // namespace

IapProduct::IapProduct(std::string productId, const Json& product)
    : mProductId(std::move(productId)),
      mPrice(TextOf(product, "price")),
      mTitle(TextOf(product, "title")),
      mDescription(TextOf(product, "description")),
      mOriginalJson(product.dump()) {
  ReadPeriod(product, "freeTrialPeriod", mFreeTrialPeriod_unit, mFreeTrialPeriod_numberOfUnits);
  ReadPeriod(product, "subscriptionPeriod", mSubscriptionPeriod_unit, mSubscriptionPeriod_numberOfUnits);
}

Json IapProduct::generateOriginalJsonData() const { return Json::parse(mOriginalJson); }

// A price of "$4.99" with "P3D" and "P1M" reads in English "3 days trial,Then $4.99/month", and
// without the trial "$4.99/month".
const std::string& IapProduct::subscriptionDetail() const {
  if (!mSubscriptionDetail.empty() || mSubscriptionPeriod_numberOfUnits == 0) return mSubscriptionDetail;
  const bool chinese = ToLower(SystemLanguage::name()).find("chinese") != std::string::npos;
  const Wording& words = chinese ? kChinese : kEnglish;
  // Stores give a weekly subscription as seven days.
  const char* period = words.units.at(std::max(1, mSubscriptionPeriod_unit));
  if (mFreeTrialPeriod_numberOfUnits == 0)
    return mSubscriptionDetail = fmt::format("{0}/{1}", mPrice, period);
  const char* trialUnit = words.units.at(mFreeTrialPeriod_unit);
  return mSubscriptionDetail =
             fmt::format(fmt::runtime(words.trial), mFreeTrialPeriod_numberOfUnits, trialUnit) + "," +
             fmt::format(fmt::runtime(words.followOn), mPrice, period);
}

int IapProduct::unitToIndex(char letter) {
  constexpr std::string_view kLetters = "dwm";
  // For a letter outside the list find gives npos, which min brings down to 3, the last unit.
  return static_cast<int>(std::min(kLetters.find(letter), kLetters.size()));
}

}  // namespace jv
