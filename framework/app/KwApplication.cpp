/*
 * Implements the part of the facade that is the same on each platform: start-up, saved flags,
 * default arguments and the engine's social and analytics services. OnCreate restores the saved
 * state and adds the helper components before remote parameters and store products are requested.
 * The short overloads fill in a tag, a wait or a parameter list and pass on to the virtual method
 * that a platform implements. Purchases are saved in two steps: RecordPurchaseAsked before the
 * request leaves, and RecordPurchase for what was bought.
 */
#include "framework/app/KwApplication.h"

#include "engine/host/Analytics.h"
#include "engine/host/Social.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "framework/app/NativeAnswers.h"
#include "framework/app/OnlineTime.h"
#include "framework/app/ReminderSchedule.h"
#include "framework/audio/Sound2D.h"
#include "framework/net/promotion/MoreGameManager.h"

namespace jv {
namespace {

constexpr const char* kAdsDisableKey = "[AdsDisable]";
constexpr const char* kHapticsKey = "IsTapticImpactOpened";
constexpr const char* kIncentivizedTag = "Incentivized";
constexpr float kRewardWaitSeconds = 2;

}  // namespace

void KwApplication::OnCreate() {
  node().name = kNodeName;
  // Without a saved value haptics count as on.
  mIsTapticImpactOpened = Preferences::GetInt(kHapticsKey, 1) == 1;
  // Brings back the product asked for in an earlier run, whose answer may come only now.
  LastIapProductIdentifier = Preferences::GetString(kPurchaseAskedKey);
  node().AddComponent<MoreGameManager>().Setup(Settings::Get().promotionApiKey,
                                               std::string(NameOf(channel())));
  node().AddComponent<Sound2D>();
  node().AddComponent<OnlineTime>();
  LaunchRemoteParamsServices();
  SyncNetIapProducts();
  node().KeepAcrossScenes();
}

// A message without an argument is handled as one with an empty text.
bool KwApplication::OnMessage(std::string_view name, const std::optional<std::string>& argument) {
  return NativeAnswers::Handle(*this, name, argument.value_or(""));
}

bool KwApplication::AdsDisable() const { return Preferences::GetInt(kAdsDisableKey) != 0; }

void KwApplication::SetAdsDisable(bool disable) {
  Preferences::SetInt(kAdsDisableKey, disable ? 1 : 0);
  Preferences::Save();
}

// SetAdsDisable only stores the flag, so a banner already on screen has to be hidden as well.
void KwApplication::DisableAds() {
  SetAdsDisable(true);
  HideBanner();
}

bool KwApplication::IsInterstitialAdAvailable() { return IsInterstitialAdAvailableForTag(kInterstitialTag); }

void KwApplication::ShowIncentivizedAd(RewardCompletion completed) {
  ShowIncentivizedAd(std::move(completed), kRewardWaitSeconds);
}

void KwApplication::ShowIncentivizedAd(RewardCompletion completed, float maxWaitingtimeForRewards) {
  ShowIncentivizedAdForTag(kIncentivizedTag, std::move(completed), maxWaitingtimeForRewards);
}

void KwApplication::ShowIncentivizedAdForTag(const std::string& tag, RewardCompletion completed) {
  ShowIncentivizedAdForTag(tag, std::move(completed), kRewardWaitSeconds);
}

bool KwApplication::IsIncentivizedAdAvailable() { return IsIncentivizedAdAvailableForTag(kIncentivizedTag); }

// The identifier itself is the key, in the same preferences as the keys above, so it must differ
// from them.
bool KwApplication::IapHasPurchased(const std::string& productIdentifier) const {
  return Preferences::GetInt(productIdentifier) == 1;
}

void KwApplication::RecordPurchase(const std::string& productIdentifier) {
  // An empty identifier would mark an empty key as bought.
  if (productIdentifier.empty()) return;
  Preferences::SetInt(productIdentifier, 1);
  // Paid for: not one frame's wait.
  Preferences::SaveNow();
}

bool KwApplication::IapUnanswered() { return !Preferences::GetString(kPurchaseAskedKey).empty(); }

// One request is remembered at a time: a new one overwrites the last, and an empty identifier
// makes IapUnanswered false again.
void KwApplication::RecordPurchaseAsked(const std::string& productIdentifier) {
  LastIapProductIdentifier = productIdentifier;
  Preferences::SetString(kPurchaseAskedKey, productIdentifier);
  // Before the store can answer, which tells a purchase that the game has still to give.
  Preferences::SaveNow();
}

void KwApplication::AnalyticsCustom(const std::string& eventName, const std::string& key,
                                    const AnalyticsValue& value) {
  AnalyticsCustom(eventName, AnalyticsParameters{{key, value}});
}

void KwApplication::AnalyticsCustom(const std::string& eventName) {
  // No list rather than an empty one, as ParameterText tells the two apart.
  AnalyticsCustom(eventName, std::nullopt);
}

void KwApplication::EngineAnalyticsCustom(const std::string& eventName,
                                          const std::optional<AnalyticsParameters>& parameters) {
  // The service gets an empty text both for no list and for an empty list.
  Analytics::CustomEvent(eventName, ParameterText(parameters).value_or(""));
}

void KwApplication::EngineAnalyticsCustom(const std::string& eventName, const std::string& key,
                                          const AnalyticsValue& value) {
  EngineAnalyticsCustom(eventName, AnalyticsParameters{{key, value}});
}

// Relies on the OnlineTime that OnCreate adds, so it can be called only after start-up.
float KwApplication::TotalOnlineTime() { return node().RequireComponent<OnlineTime>().TotalOnlineTime(); }

void KwApplication::AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                                const std::string& day468Msg) {
  // Nothing here clears the reminders that an earlier call added.
  for (const Reminder& reminder : WeekOfReminders(WallClock::Now(), morrowMsg, day357Msg, day468Msg)) {
    AddLocalNotification(reminder.text, reminder.waitSeconds);
  }
}

void KwApplication::SetIsTapticImpactOpened(bool opened) {
  Preferences::SetInt(kHapticsKey, opened ? 1 : 0);
  mIsTapticImpactOpened = opened;
}

void KwApplication::Share(const std::string& imagePath) { Share("", imagePath); }

void KwApplication::Share(const std::string& text, const Texture& image) {
  const std::filesystem::path file = DataFolder::Path() / "temp_share_image.png";
  // When the write fails nothing is shared, and the caller is not told.
  if (DataFolder::Write(file, image.ReadPixels().EncodePng())) Share(text, file.string());
}

void KwApplication::Share(const Texture& image) { Share("", image); }

// No callback is passed; the leaderboard methods ask Social::authenticated() at each call instead.
void KwApplication::Login() { Social::Authenticate(nullptr); }

void KwApplication::ReportScoreToLeaderboard(std::int64_t score, const std::string& boardId) {
  // leaderboardSupported() is false unless a platform overrides it, and a score that fails either
  // check is dropped, not queued.
  if (leaderboardSupported() && Social::authenticated()) Social::ReportScore(score, boardId);
}

bool KwApplication::ShowLeaderboard() {
  if (!leaderboardSupported() || !Social::authenticated()) return false;
  Social::ShowLeaderboardUI();
  return true;
}

}  // namespace jv
