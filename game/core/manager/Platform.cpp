/*
 * Links the game to the platform application: analytics events, player reports and the purchase
 * that removes ads. The events go through Track. Buying and restoring are answered through
 * callbacks, and both end in SwitchAdsOff when they succeed. The player's id is made once and then
 * read from the preferences.
 */
#include <algorithm>
#include <array>

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Preferences.h"
#include "framework/util/GPFUtils.h"
#include "game/core/GameApplication.h"
#include "game/core/GameManager.h"

namespace jv {
namespace {

// Indexed by CoinChangeType, so a new source needs its name at the matching place; at() throws for
// a value past the end.
constexpr std::array kSourceNames{"SignIn", "Purchase", "Labor", "Science", "Build"};
constexpr const char* kPlayerIdKey = "PlayerID";
constexpr const char* kNoPlayerId = "default";
// The name of the report, and the key that remembers that it was made.
constexpr const char* kCreateRole = "TarnDataCreateRole";

// Month, day, hour, minute and second, two digits each.
std::int64_t TimeAsNumber(LocalTime time) {
  // Cutting at the first dash drops the year, and the rest is joined: "-03-05-14-07-09" becomes
  // 305140709, the leading zero being lost in the number.
  const std::string dateText = GPFUtils::TimeToString(time);
  return std::stoll(ReplaceAll(dateText.substr(dateText.find('-')), "-", ""));
}

void SwitchAdsOff() {
  GameApplication::Instance().DisableAds();
  if (GameManager::onAdsRemoved) GameManager::onAdsRemoved();
}

}  // namespace

// Reports go out in the middle of payments, which one that fails must not undo.
void GameManager::Track(const std::string& eventName) {
  Faults::Guard(nullptr, [&] { GameApplication::Instance().AnalyticsCustom(eventName); });
}

void GameManager::Track(const std::string& eventName, const AnalyticsParameters& parameters) {
  Faults::Guard(nullptr, [&] { GameApplication::Instance().AnalyticsCustom(eventName, parameters); });
}

void GameManager::CoinChangeUEvent(CoinChangeType source, int count, bool isAdd) {
  const char* sourceName = kSourceNames.at(static_cast<std::size_t>(source));
  Track("UEvent_CoinChange", {{"Type", isAdd ? "get" : "cost"}, {"Source", sourceName}, {"Number", count}});
}

void GameManager::TarnDataCreateRole() {
  KwApplication& application = GameApplication::Instance();
  // Counted from the unbuilt level, so an unbuilt Build01 is reported as 0.
  const std::string level = std::to_string(GetBuildLevel("Build01") - kUnbuiltLevel);
  std::string id = Preferences::GetString(kPlayerIdKey, kNoPlayerId);
  if (id == kNoPlayerId) {
    id = std::to_string(randomID());
    Preferences::SetString(kPlayerIdKey, id);
  }
  Log::Info("ID：{0}，Lv:{1}", id, level);
  if (Preferences::GetInt(kCreateRole) == 0) {
    // Marked before the report goes out, so a report that fails is not repeated at the next call.
    Preferences::SetInt(kCreateRole, 1);
    application.ReportPlayerData(kCreateRole, id, level);
  }
  application.ReportPlayerData("TarnDataEnterGame", id, level);
}

std::int64_t GameManager::randomID() {
  const std::int64_t time = TimeAsNumber(WallClock::Now());
  // The day starts at the millions, so the offset shifts the number by up to ten days' worth:
  // 305140709 with an offset of -5000000 gives 300140709. The smallest time, 101000000, still
  // leaves a positive id.
  const int offset = Random::Range(-10'000'000, 10'000'000);
  Log::Info("AA{0}-BB{1}-CC{2}", time, offset, time + offset);
  return time + offset;
}

std::shared_ptr<const IapProduct> GameManager::noadsIapProduct() {
  const auto& products = GameApplication::Instance().IapProdcuts();
  // The first product in the list counts as the one that removes ads. Callers must expect null
  // while the list is empty.
  return products.empty() ? nullptr : products.front();
}

bool GameManager::hasRemoveAds() { return GameApplication::Instance().AdsDisable(); }

void GameManager::RemoveAds(std::function<void(bool)> callback) {
  if (hasRemoveAds()) return;
  // The trailing parameters take whatever else the shop passes along, so the same function also
  // serves the direct call below with the result alone.
  const auto finish = [callback = std::move(callback)](bool success, const auto&...) {
    if (success) SwitchAdsOff();
    if (callback) callback(success);
  };
  if (const auto product = noadsIapProduct()) {
    GameApplication::Instance().IapBuy(product->productId(), finish);
  } else {
    finish(false);
  }
}

void GameManager::Restore(std::function<void()> callback) {
  GameApplication::Instance().IapRestore(
      [callback = std::move(callback)](const KwApplication::OptionalTexts& restored, const auto&) {
        // Looked up when the answer arrives, not when it was asked for. An answer without a list,
        // or without this product, leaves the ads as they are, and the callback runs all the same.
        const auto product = noadsIapProduct();
        if (restored && product && std::ranges::count(*restored, product->productId()) > 0) SwitchAdsOff();
        if (callback) callback();
      });
}

}  // namespace jv
