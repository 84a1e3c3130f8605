#pragma once

#include "engine/java/JavaClass.h"
#include "framework/app/KwApplication.h"

namespace jv {

// The facade on Android: nearly every operation is a static call into Java, which answers later with a
// message. An operation that waits for an answer keeps one completion; a second call replaces it, and the
// first is then never called. The Java classes are bound on construction, which throws a JavaError if they
// are missing.
class KwApplicationAndroidImp : public KwApplication {
 public:
  using KwApplication::AnalyticsCustom;
  using KwApplication::Share;
  using KwApplication::ShowIncentivizedAdForTag;

  // These are in AndroidAdverts.cpp.
  void ManuallyInitializeAds(AdsType) override {}
  void ShowBanner(bool isTop, const std::string& tag) override;
  void ShowBanner(bool isTop) override { ShowBanner(isTop, "Banner"); }
  void HideBanner() override;
  bool IsBannerVisible() override { return false; }
  int GetBannerHeight() override { return 0; }
  void ShowInterstitialAd(Completion completed) override;
  void ShowInterstitialAd() override { ShowInterstitialAd(nullptr); }
  void ShowInterstitialAdForTag(const std::string& tag, Completion completed) override;
  void ShowInterstitialAdForTag(const std::string& tag) override { ShowInterstitialAdForTag(tag, nullptr); }
  bool IsInterstitialAdAvailableForTag(const std::string& tag) override;
  void ShowIncentivizedAdForTag(const std::string& tag, RewardCompletion completed,
                                float maxWaitingtimeForRewards) override;
  bool IsIncentivizedAdAvailableForTag(const std::string& tag) override;
  void InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId, bool completeTask, int isPaid,
                                           Completion completed) override;
  AdConfig GetAvidlyAdConfigWithPlacementID(const std::string& placementID) override;

  bool IapCanBuy() override { return CanIapByRemote; }
  void SyncNetIapProducts() override;
  void IapBuy(const std::string& productIdentifier, PurchaseCompletion completed) override;
  void IapAwaitUnfinished(PurchaseCompletion completed) override;
  void IapRestore(RestoreCompletion completed) override;

  void AnalyticsCustom(const std::string& eventName,
                       const std::optional<AnalyticsParameters>& parameters) override;
  void AnalyticsCustomWithEventToken(const std::string& eventName, const std::string& eventToken) override;
  void AnalyticsCustomSingleParam(const std::string& eventName, const AnalyticsValue& value) override;
  void GA_ProgressEvent(GAProgressionStatus, const std::string&, const std::string&,
                        const std::string&) override {}
  void ReportPlayerData(const std::string& report, const std::string& playerId,
                        const std::string& level) override;

  // Reminders are only logged.
  void RegisterLocalNotification() override;
  void AddLocalNotification(const std::string& notifiText, float waitSecond) override;
  void ClearAllLocalNotifications() override;

  Channel channel() override;
  std::string udid() override;
  void TapticImpact(TapticImpactType type) override;
  void SetKeyValue2NativeCode(const std::string& key, const std::string& value) override;
  void QuitApp() override;
  void RateByUrl() override;
  void RateInGame() override;
  bool CanRateInGame() override { return false; }
  void SendEmail(const std::string& subject, const std::string& recipients,
                 const std::string& emailBody) override;
  void Share(const std::string& text, const std::string& imagePath) override;

  void Login() override;
  bool leaderboardSupported() override;
  void ReportScoreToLeaderboard(std::int64_t score, const std::string& boardId) override;
  bool ShowLeaderboard() override;
  // These four throw a NotImplemented error.
  bool FacebookHasAuthorized() override;
  std::string FacebookUserId() override;
  void FacebookLogin(LoginCompletion completed) override;
  void FacebookLogout() override;

  void DealRealNameVerified(RealNameCompletion completed) override;
  void GetRealNameVerifiedInfo() override;
  void RegisterAntiAddictionService() override;

 private:
  // Subscribes the handler once, however often it is asked to.
  template <class Source, class Handler>
  void Await(Source& event, Handler handler) {
    event.Remove(this, handler);
    event.Add(this, handler);
  }

  bool AdsAllowed() const { return !AdsDisable() && CanAdsByRemote; }
  void onInterstitialAdDidHideAd();
  void onIncentivizedAdDidHideAd();
  void onIncentivizedAdDidCompleted();
  void onShowIncentivizedAdCompleted();
  void OnAvidlyAdConfigDelayCallback();
  void onIapPurchasedCallback(bool success, const std::string& productIdentifier, const std::string& receipt);
  void onRealNameVerifiedCallback(RealNameVerifiedResult result);

  JavaClass mJavaClassUBridge{"com.kwplay.UBridge"};
  JavaClass mJavaClassAppActivity{"com.kwplay.AppActivity"};
  Channel mChannel = Channel::none;
  // How long a late reward is waited for once the advert has closed; 0 when the reward's answer has come.
  float _DelayCompleted = 0;  // NOLINT(bugprone-reserved-identifier)
  Completion _lastCompleteInterstitialAdCallback;
  RewardCompletion _lastCompleteIncentivizedADCallback;
  Completion _onAvidlyAdConfigDelayCallback;
  PurchaseCompletion _purchasedCallback;
  RealNameCompletion _lastRealNameVerifiedCallback;
};

}  // namespace jv
