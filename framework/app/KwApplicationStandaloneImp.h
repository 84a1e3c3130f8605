/*
 * Stands in for the native side of KwApplication with fixed answers, empty bodies and immediate
 * completions. The inline queries agree with the operations beside them: purchases are possible,
 * in-game rating is not, and Facebook has no authorization. The using-declarations matter because
 * an override hides the base's other overloads of the same name; without them, calls to those
 * overloads through this class would not compile.
 */
#pragma once

#include "framework/app/KwApplication.h"

namespace jv {

// The facade on a desktop, with no native side: an operation logs what it would do or succeeds at once, and
// an advert is available half of the time.
class KwApplicationStandaloneImp : public KwApplication {
 public:
  using KwApplication::AnalyticsCustom;
  using KwApplication::Share;
  using KwApplication::ShowIncentivizedAdForTag;

  void ManuallyInitializeAds(AdsType type) override;
  void ShowBanner(bool isTop, const std::string& tag) override;
  // Both overloads end in the two-argument one, which checks the advert switch and logs; the tag
  // has no effect there.
  void ShowBanner(bool isTop) override { ShowBanner(isTop, "banner"); }
  void HideBanner() override;
  // Derived from the advert switch alone, as ShowBanner and HideBanner store no state that it
  // could read.
  bool IsBannerVisible() override { return !AdsDisable(); }
  // The same height is given with adverts off, when IsBannerVisible is false.
  int GetBannerHeight() override { return 100; }
  void ShowInterstitialAd(Completion completed) override;
  void ShowInterstitialAd() override;
  void ShowInterstitialAdForTag(const std::string& tag, Completion completed) override;
  void ShowInterstitialAdForTag(const std::string& tag) override;
  bool IsInterstitialAdAvailableForTag(const std::string& tag) override;
  void ShowIncentivizedAdForTag(const std::string& tag, RewardCompletion completed,
                                float maxWaitingtimeForRewards) override;
  bool IsIncentivizedAdAvailableForTag(const std::string& tag) override;
  void InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId, bool completeTask, int isPaid,
                                           Completion completed) override;
  AdConfig GetAvidlyAdConfigWithPlacementID(const std::string&) override { return {}; }

  bool IapCanBuy() override { return true; }
  void SyncNetIapProducts() override {}
  // Every purchase succeeds at once, so none is ever unfinished.
  void IapBuy(const std::string& productIdentifier, PurchaseCompletion completed) override;
  // The completion is dropped without a call, so a caller must not wait for it.
  void IapAwaitUnfinished(PurchaseCompletion) override {}
  void IapRestore(RestoreCompletion completed) override;

  // The empty analytics overrides drop their events without a log line.
  void AnalyticsCustom(const std::string&, const std::optional<AnalyticsParameters>&) override {}
  void AnalyticsCustomWithEventToken(const std::string&, const std::string&) override {}
  void AnalyticsCustomSingleParam(const std::string&, const AnalyticsValue&) override {}
  void GA_ProgressEvent(GAProgressionStatus, const std::string&, const std::string&,
                        const std::string&) override {}
  void ReportPlayerData(const std::string&, const std::string&, const std::string&) override {}

  void RegisterLocalNotification() override {}
  void AddLocalNotification(const std::string&, float) override {}
  void ClearAllLocalNotifications() override {}

  // A fixed channel, so code that branches on the channel takes its Google Play path here.
  Channel channel() override { return Channel::android_googleplay; }
  std::string udid() override;
  void TapticImpact(TapticImpactType) override {}
  void SetKeyValue2NativeCode(const std::string& key, const std::string& value) override;
  void QuitApp() override;
  void RateByUrl() override;
  void RateInGame() override;
  // False keeps callers that ask first away from RateInGame, which would merely log.
  bool CanRateInGame() override { return false; }
  void SendEmail(const std::string& subject, const std::string& recipients,
                 const std::string& emailBody) override;
  void Share(const std::string& text, const std::string& imagePath) override;

  bool FacebookHasAuthorized() override { return false; }
  // FacebookLogin passes this text along with its failure, so having an id does not mean that a
  // user is logged in: test the success flag or FacebookHasAuthorized.
  std::string FacebookUserId() override { return "none"; }
  void FacebookLogin(LoginCompletion completed) override;
  void FacebookLogout() override {}

  void DealRealNameVerified(RealNameCompletion completed) override;
  // No onRealNameVerifiedInfoGetted event follows from this call, so a subscriber must not count
  // on an answer here.
  void GetRealNameVerifiedInfo() override {}
  void RegisterAntiAddictionService() override {}
};

}  // namespace jv
