/*
 * Answers the facade's calls inside the process: operations write a log line, and where a
 * completion is called, it runs before the operation returns. State that a completion relies on
 * must therefore be set before the call is made. Whether an advert is available is drawn anew at
 * each query, so two queries in a row can disagree. A purchase goes through the same
 * RecordPurchase as a native one, inside one Preferences batch.
 */
#include "framework/app/KwApplicationStandaloneImp.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/Device.h"
#include "engine/storage/Preferences.h"

namespace jv {
namespace {

// The upper bound is exclusive, so the draw is 0 or 1, and 0 gives true.
bool CoinToss() { return Random::Range(0, 2) == 0; }

}  // namespace

void KwApplicationStandaloneImp::ManuallyInitializeAds(AdsType type) {
  Log::Info("手动初始化广告: {0}", NameOf(type));
}

void KwApplicationStandaloneImp::ShowBanner(bool, const std::string&) {
  if (!AdsDisable()) Log::Info("ShowBanner");
}

void KwApplicationStandaloneImp::HideBanner() { Log::Info("HideBanner"); }

void KwApplicationStandaloneImp::ShowInterstitialAd(Completion completed) {
  if (completed) completed();
  Log::Info("ShowInterstitialAd");
}

void KwApplicationStandaloneImp::ShowInterstitialAd() {
  // The nullptr selects the overload with a completion and becomes an empty function, which that
  // overload tests before calling.
  if (IsInterstitialAdAvailable()) ShowInterstitialAd(nullptr);
}

void KwApplicationStandaloneImp::ShowInterstitialAdForTag(const std::string& tag, Completion completed) {
  if (completed) completed();
  Log::Info("ShowInterstitialAd:{}", tag);
}

void KwApplicationStandaloneImp::ShowInterstitialAdForTag(const std::string& tag) {
  if (IsInterstitialAdAvailableForTag(tag)) ShowInterstitialAdForTag(tag, nullptr);
}

bool KwApplicationStandaloneImp::IsInterstitialAdAvailableForTag(const std::string&) {
  return !AdsDisable() && CoinToss();
}

void KwApplicationStandaloneImp::ShowIncentivizedAdForTag(const std::string&, RewardCompletion completed,
                                                          float) {
  // The reward is granted at once, so the longest wait, the unnamed float, has no use here.
  if (completed) completed(true);
  Log::Info("ShowIncentivizedAd");
}

// AdsDisable is not consulted, unlike for interstitials: a rewarded advert can be offered while
// the others are off.
bool KwApplicationStandaloneImp::IsIncentivizedAdAvailableForTag(const std::string&) { return CoinToss(); }

void KwApplicationStandaloneImp::InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId,
                                                                     bool completeTask, int isPaid,
                                                                     Completion) {
  Log::Info("InitAvidlyAdConfigWithGameAccountId:  gameAccountId:{0}  completeTask:{1}  isPaid:{2} ",
            gameAccountId, TextForm(completeTask), isPaid);
}

void KwApplicationStandaloneImp::IapBuy(const std::string& productIdentifier, PurchaseCompletion completed) {
  // A call without a completion returns before RecordPurchase, so it leaves no purchase behind.
  if (!completed) return;
  // The batch lasts until the method returns, so the purchase record and what the completion
  // stores are saved together.
  const Preferences::Batch oneSave;
  RecordPurchase(productIdentifier);
  completed(true, productIdentifier, "");
}

void KwApplicationStandaloneImp::IapRestore(RestoreCompletion completed) {
  // Two nullopts say that there are no lists, which is not the same as empty lists: a completion
  // must test them before reading.
  if (completed) completed(std::nullopt, std::nullopt);
}

std::string KwApplicationStandaloneImp::udid() { return Device::UniqueIdentifier(); }

void KwApplicationStandaloneImp::SetKeyValue2NativeCode(const std::string& key, const std::string& value) {
  Log::Info("向原生代码写入 Key:{0} Value:{1}", key, value);
}

void KwApplicationStandaloneImp::QuitApp() { Log::Info("QuitApp"); }

void KwApplicationStandaloneImp::RateByUrl() { Log::Info("RateByUrl"); }

void KwApplicationStandaloneImp::RateInGame() { Log::Info("RateInGame"); }

void KwApplicationStandaloneImp::SendEmail(const std::string& subject, const std::string& recipients,
                                           const std::string& emailBody) {
  Log::Info("SendEmail: subject:{0}  recipients:{1} emailBody:{2}", subject, recipients, emailBody);
}

void KwApplicationStandaloneImp::Share(const std::string& text, const std::string& imagePath) {
  Log::Info("{0} -  {1}", text, imagePath);
}

void KwApplicationStandaloneImp::FacebookLogin(LoginCompletion completed) {
  // The login fails here, and the id passed with the failure is the fixed text of FacebookUserId.
  if (completed) completed(false, FacebookUserId());
}

void KwApplicationStandaloneImp::DealRealNameVerified(RealNameCompletion completed) {
  if (completed) completed(RealNameVerifiedResult::SuccForAdult);
}

}  // namespace jv
