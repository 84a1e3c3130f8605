/*
 * Shows adverts through static Java calls and turns their later events into one call of the stored
 * completion. An interstitial ends when it is hidden. A rewarded advert ends when both its hiding
 * and its outcome are known, in either order, or when the wait after hiding, which may be zero,
 * runs out. Handlers serve one advert and are removed before its completion runs.
 */
#include "framework/app/android/CompleteOnce.h"
#include "framework/app/android/KwApplicationAndroidImp.h"
#include "framework/util/JsonText.h"

namespace jv {
namespace {

using Self = KwApplicationAndroidImp;

// These names identify the delayed calls: Invoke, IsInvoking and CancelInvoke must be given the
// same one.
constexpr const char* kRewardCall = "onShowIncentivizedAdCompleted";
constexpr const char* kAdConfigCall = "OnAvidlyAdConfigDelayCallback";
constexpr float kAdConfigSeconds = 1;

}  // namespace

void KwApplicationAndroidImp::ShowBanner(bool isTop, const std::string& tag) {
  if (AdsAllowed()) mJavaClassUBridge.CallStatic("ShowBanner", {isTop, tag});
}

void KwApplicationAndroidImp::HideBanner() { mJavaClassUBridge.CallStatic("HideBanner"); }

bool KwApplicationAndroidImp::IsInterstitialAdAvailableForTag(const std::string& tag) {
  return AdsAllowed() && mJavaClassUBridge.CallStaticBool("IsInterstitialAdAvailableForTag", {tag});
}

void KwApplicationAndroidImp::ShowInterstitialAd(Completion completed) {
  ShowInterstitialAdForTag(kInterstitialTag, std::move(completed));
}

void KwApplicationAndroidImp::ShowInterstitialAdForTag(const std::string& tag, Completion completed) {
  // With no advert to show, the completion still runs, at once, so a caller that resumes the game
  // in it is not left waiting.
  if (!IsInterstitialAdAvailableForTag(tag)) return CompleteOnce(completed);
  Await(onDidHideAd, &Self::onInterstitialAdDidHideAd);
  _lastCompleteInterstitialAdCallback = std::move(completed);
  mJavaClassUBridge.CallStatic("ShowInterstitialAdForTag", {tag});
}

void KwApplicationAndroidImp::onInterstitialAdDidHideAd() {
  // Removed first, because the completion may show the next interstitial; a later removal would
  // detach the handler which that one needs.
  onDidHideAd.Remove(this, &Self::onInterstitialAdDidHideAd);
  CompleteOnce(_lastCompleteInterstitialAdCallback);
}

bool KwApplicationAndroidImp::IsIncentivizedAdAvailableForTag(const std::string& tag) {
  // Depends on CanAdsByRemote, where banners and interstitials depend on AdsAllowed.
  return CanAdsByRemote && mJavaClassUBridge.CallStaticBool("IsIncentivizedAdAvailableForTag", {tag});
}

void KwApplicationAndroidImp::ShowIncentivizedAdForTag(const std::string& tag, RewardCompletion completed,
                                                       float maxWaitingtimeForRewards) {
  _lastCompleteIncentivizedADCallback = std::move(completed);
  _DelayCompleted = maxWaitingtimeForRewards;
  Await(onDidHideAd, &Self::onIncentivizedAdDidHideAd);
  Await(onDidCompleteAdRewards, &Self::onIncentivizedAdDidCompleted);
  Await(onDidCompleteAdRewardsFailed, &Self::onIncentivizedAdDidCompleted);
  // A delayed call left over from the previous advert would otherwise end this one early.
  CancelInvoke(kRewardCall);
  mJavaClassUBridge.CallStatic("ShowIncentivizedAdForTag", {tag});
}

void KwApplicationAndroidImp::onIncentivizedAdDidHideAd() {
  // The outcome may still be on its way. With a wait of 3 seconds, an outcome after 1 second ends
  // the advert then; without one, it ends after 3 with HasGettedADRewards as it stands.
  if (_DelayCompleted > 0) {
    Invoke(kRewardCall, _DelayCompleted, [this] { onShowIncentivizedAdCompleted(); });
  } else {
    onShowIncentivizedAdCompleted();
  }
}

void KwApplicationAndroidImp::onIncentivizedAdDidCompleted() {
  if (IsInvoking(kRewardCall)) {
    onShowIncentivizedAdCompleted();
  } else {
    // The outcome came before the hiding. A wait of zero makes onIncentivizedAdDidHideAd finish
    // without a delay, so the completion still runs after the advert is hidden.
    _DelayCompleted = 0;
  }
}

void KwApplicationAndroidImp::onShowIncentivizedAdCompleted() {
  CancelInvoke(kRewardCall);
  // The handlers go before the completion runs, so that it can start another rewarded advert and
  // keep that one's handlers.
  onDidHideAd.Remove(this, &Self::onIncentivizedAdDidHideAd);
  onDidCompleteAdRewards.Remove(this, &Self::onIncentivizedAdDidCompleted);
  onDidCompleteAdRewardsFailed.Remove(this, &Self::onIncentivizedAdDidCompleted);
  CompleteOnce(_lastCompleteIncentivizedADCallback, HasGettedADRewards);
}

void KwApplicationAndroidImp::InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId,
                                                                  bool completeTask, int isPaid,
                                                                  Completion completed) {
  // On other channels the completion is neither stored nor called, so callers must not wait for it
  // there.
  if (channel() != Channel::android_avidly) return;
  mJavaClassAppActivity.CallStatic("InitAvidlyAdConfigWithGameAccountId",
                                   {gameAccountId, completeTask, isPaid, "", "", -1});
  _onAvidlyAdConfigDelayCallback = std::move(completed);
  CancelInvoke(kAdConfigCall);
  // The completion follows a fixed second later and does not depend on an answer from Java. A
  // repeated request restarts that second.
  Invoke(kAdConfigCall, kAdConfigSeconds, [this] { OnAvidlyAdConfigDelayCallback(); });
}

void KwApplicationAndroidImp::OnAvidlyAdConfigDelayCallback() {
  CompleteOnce(_onAvidlyAdConfigDelayCallback);
}

KwApplication::AdConfig KwApplicationAndroidImp::GetAvidlyAdConfigWithPlacementID(
    const std::string& placementID) {
  AdConfig config;
  if (channel() != Channel::android_avidly) return config;
  const auto text = mJavaClassAppActivity.CallStaticString("GetAvidlyAdConfigWithPlacementID", {placementID});
  // Text that does not parse as a JSON object leaves the map empty, which is also the answer on
  // other channels.
  if (const auto object = ParseJsonObject(text.value_or(""))) {
    for (const auto& entry : object->items()) config[entry.key()] = JsonValueText(entry.value());
  }
  return config;
}

}  // namespace jv
