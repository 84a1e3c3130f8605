/*
 * Converts channels and advert types to names, and channel names back to values, by using an
 * enumerator's number as the index into a table. The tables must keep the order of the
 * enumerations and have no gaps.
 */
#include "framework/app/KwTypes.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"

namespace jv {
namespace {

constexpr std::array kChannelNames{
    "none",           "ios_appstore",   "ios_avidly",     "ios_jrtt",       "android_googleplay",
    "android_vigame", "android_avidly", "android_pure",   "android_huawei", "android_jrtt",
    "android_vivo",   "android_oppo",   "android_xiaomi", "android_csj",    "android_topon"};

constexpr std::array kAdsTypeNames{"KW_HEYZAP_ADS",         "KW_UPLTV_ADS",    "KW_IRONSOURCE_ADS",
                                   "KW_BYTEDANCEUNION_ADS", "KW_KXGAMING_ADS", "KW_GDTMOB_ADS",
                                   "KW_LIGHTGAME_ADS",      "KW_APPLOVING_ADS"};

}  // namespace

std::string_view KwTypes::NameOf(Channel channel) {
  // at() throws std::out_of_range for a number past the table, as when an enumerator is added
  // without its name.
  return kChannelNames.at(static_cast<std::size_t>(channel));
}

std::string_view KwTypes::NameOf(AdsType type) { return kAdsTypeNames.at(static_cast<std::size_t>(type)); }

std::optional<KwTypes::Channel> KwTypes::ChannelNamed(std::string_view name) {
  // The request alone is lowered, so the table's names must be in lower case. "Android_Huawei" is
  // found at index 8, which is Channel::android_huawei.
  const auto* found = std::find(kChannelNames.begin(), kChannelNames.end(), ToLower(name));
  if (found == kChannelNames.end()) return std::nullopt;
  return static_cast<Channel>(found - kChannelNames.begin());
}

}  // namespace jv
