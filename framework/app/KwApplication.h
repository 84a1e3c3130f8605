#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/app/AnalyticsParameters.h"
#include "framework/app/IapCatalogue.h"
#include "framework/app/KwTypes.h"
#include "framework/net/RetryDelay.h"

namespace jv {

class Texture;

// The facade through which everything reaches the platform: purchases, adverts, analytics, haptics,
// reminders, sharing, login and the age checks. There is one, for the life of the process, and `OnCreate` is
// its start-up. KwApplicationAndroidImp and KwApplicationStandaloneImp implement it.
class KwApplication : public Component, public KwTypes {
 public:
  using IapProduct = jv::IapProduct;

  // The native side addresses its answers to this name.
  static constexpr const char* kNodeName = "__kwapplication__";

  bool HasGettedADRewards = false;
  bool CanIapByRemote = false;
  bool CanAdsByRemote = false;
  std::string LastIapProductIdentifier;

  // Raised by the native answers (see NativeAnswers).
  Event<> onBannerWasShowed;
  Event<> onBannerWasClicked;
  Event<> onADWasClicked;
  Event<> onDidShowAd;
  Event<> onDidHideAd;
  Event<> onDidCompleteAdRewards;
  Event<> onDidCompleteAdRewardsFailed;
  Event<bool, const std::string&, const std::string&> onIapPurchased;  // success, product identifier, receipt
  Event<const std::string&, const std::string&> onIapRestored;         // product identifier, receipt
  Event<> onIapRestoreFailed;
  Event<> onIapRestoreFinished;
  Event<> onIapProductUpdated;
  Event<bool, const std::string&> onFacebookLogin;  // success, user identifier
  Event<RealNameVerifiedResult> onRealNameVerified;
  Event<RealNameVerifiedModel> onRealNameVerifiedInfoGetted;
  Event<AntiAddictionResultModel> onAntiAddictionNotified;

  // Raised by the download of the remote parameters.
  Event<> onGetRemoteParamsFailed;
  Event<> onGetRemoteParamsCompleted;
  Event<> onGetRemoteParamsError;

  // Remote parameters. The start-up launches the services: both switches go on, and the country code and then
  // the parameters are requested. A lookup gives its default unless the key holds a value of just that type.
  void LaunchRemoteParamsServices();
  void RequestRemoteParams();
  void ApplyRemoteParams(std::string_view text);
  bool GetRemoteBool(const std::string& key, bool defaultValue) const;
  int GetRemoteInt(const std::string& key, int defaultValue) const;
  float GetRemoteFloat(const std::string& key, float defaultValue) const;
  std::string GetRemoteString(const std::string& key, const std::string& defaultValue) const;
  std::shared_ptr<const nlohmann::ordered_json> GetRemoteOriginalJsonData() const { return mRemoteJsonData; }

  // Adverts. Once they are disabled, only rewarded ones remain.
  bool AdsDisable() const;
  void SetAdsDisable(bool disable);
  virtual void DisableAds();
  virtual void ManuallyInitializeAds(AdsType type) = 0;
  virtual void ShowBanner(bool isTop, const std::string& tag) = 0;
  virtual void ShowBanner(bool isTop) = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerVisible() = 0;
  virtual int GetBannerHeight() = 0;
  virtual void ShowInterstitialAd(Completion completed) = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void ShowInterstitialAdForTag(const std::string& tag, Completion completed) = 0;
  virtual void ShowInterstitialAdForTag(const std::string& tag) = 0;
  virtual bool IsInterstitialAdAvailable();
  virtual bool IsInterstitialAdAvailableForTag(const std::string& tag) = 0;
  // The waiting time is how long after the advert has closed a late reward still counts: 2 seconds unless it
  // is given.
  virtual void ShowIncentivizedAd(RewardCompletion completed);
  virtual void ShowIncentivizedAd(RewardCompletion completed, float maxWaitingtimeForRewards);
  virtual void ShowIncentivizedAdForTag(const std::string& tag, RewardCompletion completed);
  virtual void ShowIncentivizedAdForTag(const std::string& tag, RewardCompletion completed,
                                        float maxWaitingtimeForRewards) = 0;
  virtual bool IsIncentivizedAdAvailable();
  virtual bool IsIncentivizedAdAvailableForTag(const std::string& tag) = 0;
  virtual void InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId, bool completeTask,
                                                   int isPaid, Completion completed) = 0;
  virtual AdConfig GetAvidlyAdConfigWithPlacementID(const std::string& placementID) = 0;

  // Purchases. The completion of `IapBuy` runs at most once: at once, much later, or never. The product asked
  // for stays in the save until its answer comes, which a store may send only after a restart: the next run's
  // `IapAwaitUnfinished` then names who hears it, unless a new purchase is asked for first.
  virtual bool IapCanBuy() = 0;
  virtual void SyncNetIapProducts() = 0;
  virtual void IapBuy(const std::string& productIdentifier, PurchaseCompletion completed) = 0;
  virtual void IapAwaitUnfinished(PurchaseCompletion completed) = 0;
  virtual void IapRestore(RestoreCompletion completed) = 0;
  bool IapHasPurchased(const std::string& productIdentifier) const;
  const IapCatalogue::List& IapProdcuts() { return mCatalogue.products(); }
  const IapCatalogue::Map& IapProdcutsMap() { return mCatalogue.productsById(); }
  std::filesystem::path ChannelProfilePath() const { return IapCatalogue::ChannelProfilePath(); }

  // Analytics.
  virtual void AnalyticsCustom(const std::string& eventName,
                               const std::optional<AnalyticsParameters>& parameters) = 0;
  virtual void AnalyticsCustom(const std::string& eventName, const std::string& key,
                               const AnalyticsValue& value);
  virtual void AnalyticsCustom(const std::string& eventName);
  virtual void AnalyticsCustomWithEventToken(const std::string& eventName, const std::string& eventToken) = 0;
  virtual void AnalyticsCustomSingleParam(const std::string& eventName, const AnalyticsValue& value) = 0;
  virtual void GA_ProgressEvent(GAProgressionStatus status, const std::string& progression01,
                                const std::string& progression02, const std::string& progression03) = 0;
  // These hand the event to the engine's own analytics service instead.
  void EngineAnalyticsCustom(const std::string& eventName,
                             const std::optional<AnalyticsParameters>& parameters = std::nullopt);
  void EngineAnalyticsCustom(const std::string& eventName, const std::string& key,
                             const AnalyticsValue& value);
  // Makes the player-data report of that name, where the platform has somebody to hear it.
  virtual void ReportPlayerData(const std::string& report, const std::string& playerId,
                                const std::string& level) = 0;
  float TotalOnlineTime();

  // Reminders. Each of the three texts may hold variants, joined by "|||".
  virtual void RegisterLocalNotification() = 0;
  virtual void AddLocalNotification(const std::string& notifiText, float waitSecond) = 0;
  virtual void ClearAllLocalNotifications() = 0;
  void AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                   const std::string& day468Msg);

  // The device and its other applications.
  virtual Channel channel() = 0;
  virtual std::string udid() = 0;
  bool IsTapticImpactOpened() const { return mIsTapticImpactOpened; }
  void SetIsTapticImpactOpened(bool opened);
  virtual void TapticImpact(TapticImpactType type) = 0;
  virtual void SetKeyValue2NativeCode(const std::string& key, const std::string& value) = 0;
  virtual void QuitApp() = 0;
  virtual void RateByUrl() = 0;
  virtual void RateInGame() = 0;
  virtual bool CanRateInGame() = 0;
  virtual void SendEmail(const std::string& subject, const std::string& recipients,
                         const std::string& emailBody) = 0;
  virtual void Share(const std::string& text, const std::string& imagePath) = 0;
  void Share(const std::string& imagePath);
  // These write the image into the data folder as a PNG file, and share that.
  void Share(const std::string& text, const Texture& image);
  void Share(const Texture& image);

  // Accounts and leaderboards. The bodies here use the engine's social service.
  virtual void Login();
  virtual bool leaderboardSupported() { return false; }
  virtual void LoginLeaderboard() {}
  virtual void ReportScoreToLeaderboard(std::int64_t score, const std::string& boardId);
  virtual bool ShowLeaderboard();
  virtual bool FacebookHasAuthorized() = 0;
  virtual std::string FacebookUserId() = 0;
  virtual void FacebookLogin(LoginCompletion completed) = 0;
  virtual void FacebookLogout() = 0;

  // Age checks.
  virtual void DealRealNameVerified(RealNameCompletion completed) = 0;
  virtual void GetRealNameVerifiedInfo() = 0;
  virtual void RegisterAntiAddictionService() = 0;

 protected:
  static constexpr const char* kInterstitialTag = "Interstitial";

  void OnCreate() override;
  bool OnMessage(std::string_view name, const std::optional<std::string>& argument) override;
  // Stores the product as bought, and saves.
  static void RecordPurchase(const std::string& productIdentifier);
  // Makes the product the one asked for, in the save too, before the request leaves.
  void RecordPurchaseAsked(const std::string& productIdentifier);
  // Whether the save holds a request that no answer has reached yet.
  static bool IapUnanswered();

 private:
  friend class NativeAnswers;

  static constexpr const char* kPurchaseAskedKey = "LastIapProductIdentifier";

  Task FetchCountryCode();
  Task FetchRemoteParams();

  RetryDelay mNextRequestRemoteParamsTime;
  std::optional<std::string> mRemoteParamsCountryCode;
  std::shared_ptr<const nlohmann::ordered_json> mRemoteJsonData;
  bool mIsTapticImpactOpened = true;
  IapCatalogue mCatalogue{[this] { return NameOf(channel()); }};
};

}  // namespace jv
