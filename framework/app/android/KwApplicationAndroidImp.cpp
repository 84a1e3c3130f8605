/*
 * Carries the facade's operations to static Java methods. Where the result comes later, the
 * operation stores its completion, attaches a handler to a facade event and then calls Java;
 * NativeAnswers raises that event when the native message arrives, and the handler removes itself
 * and runs the completion through CompleteOnce. A purchase also records its request, so that
 * IapAwaitUnfinished can take up one that is still unanswered. The Facebook operations throw, and
 * local notifications are just logged.
 */
#include "framework/app/android/KwApplicationAndroidImp.h"

#include "engine/core/Log.h"
#include "framework/app/BridgeMessage.h"
#include "framework/app/android/CompleteOnce.h"
#include "framework/ui/WaittingDialog.h"

namespace jv {
namespace {

using Self = KwApplicationAndroidImp;

// [[noreturn]] lets the callers below that have a return type end without a return statement.
[[noreturn]] void Unsupported(const std::string& operation) {
  throw KwApplication::NotImplemented(operation + " is not implemented on Android");
}

}  // namespace

void KwApplicationAndroidImp::SyncNetIapProducts() {
  std::string identifiers;
  for (const auto& entry : IapProdcutsMap())
    identifiers.append(entry.first).append(BridgeMessage::kSeparator);
  // A separator follows each identifier, the last one included, so the receiver must accept a
  // trailing one. An empty catalogue makes no call.
  if (!identifiers.empty()) mJavaClassUBridge.CallStatic("SyncNetIapProducts", {identifiers});
}

void KwApplicationAndroidImp::IapBuy(const std::string& productIdentifier, PurchaseCompletion completed) {
  // With purchases switched off remotely nothing happens: no dialog, no recorded request and no
  // call of the completion.
  if (!CanIapByRemote) return;
  WaittingDialog::Show();
  _purchasedCallback = std::move(completed);
  // Recorded before Java is asked, because the answer does not name the product: HandlePurchase
  // takes it from LastIapProductIdentifier.
  RecordPurchaseAsked(productIdentifier);
  Await(onIapPurchased, &Self::onIapPurchasedCallback);
  mJavaClassUBridge.CallStatic("RequestBuy", {LastIapProductIdentifier});
}

void KwApplicationAndroidImp::IapAwaitUnfinished(PurchaseCompletion completed) {
  // A stored completion means that an earlier caller is already waiting; replacing it would leave
  // that caller without an answer.
  if (!IapUnanswered() || _purchasedCallback) return;
  Log::Info("The purchase of {} is still unanswered.", LastIapProductIdentifier);
  _purchasedCallback = std::move(completed);
  // Java is not asked again, as that would request a second purchase; this just waits for the
  // answer to the first.
  Await(onIapPurchased, &Self::onIapPurchasedCallback);
}

void KwApplicationAndroidImp::onIapPurchasedCallback(bool success, const std::string& productIdentifier,
                                                     const std::string& receipt) {
  // Removed before the completion runs, as that may call IapBuy and attach the handler anew.
  // HandlePurchase raises the event inside its batch, so what the completion stores is saved with
  // the purchase record.
  onIapPurchased.Remove(this, &Self::onIapPurchasedCallback);
  // Hidden before the completion runs, or the dialog of a purchase started there would be closed
  // straight away.
  WaittingDialog::Hide();
  CompleteOnce(_purchasedCallback, success, productIdentifier, receipt);
}

void KwApplicationAndroidImp::IapRestore(RestoreCompletion completed) {
  // Completes at once and without lists. Products restored by the native side reach the game
  // through onIapRestored instead.
  if (CanIapByRemote) CompleteOnce(completed, std::nullopt, std::nullopt);
}

void KwApplicationAndroidImp::AnalyticsCustom(const std::string& eventName,
                                              const std::optional<AnalyticsParameters>& parameters) {
  mJavaClassUBridge.CallStatic("AnalyticsCustom", {eventName, ParameterText(parameters)});
}

void KwApplicationAndroidImp::AnalyticsCustomWithEventToken(const std::string& eventName,
                                                            const std::string& eventToken) {
  // The event goes out without its token first and then with it, in two Java calls.
  AnalyticsCustom(eventName);
  mJavaClassUBridge.CallStatic("AnalyticsCustomWithEventToken", {eventName, eventToken});
}

void KwApplicationAndroidImp::AnalyticsCustomSingleParam(const std::string& eventName,
                                                         const AnalyticsValue& value) {
  mJavaClassUBridge.CallStatic("AnalyticsCustomSingleParam", {eventName, TextForm(value)});
}

void KwApplicationAndroidImp::ReportPlayerData(const std::string& report, const std::string& playerId,
                                               const std::string& level) {
  // The report is itself the name of the Java method, so it must match a static method that takes
  // the player id and the level as two strings.
  mJavaClassAppActivity.CallStatic(report, {playerId, level});
}

// The three notification operations just log on Android, so no reminder text or wait reaches Java.
void KwApplicationAndroidImp::RegisterLocalNotification() { Log::Info("RegisterLocalNotification"); }

void KwApplicationAndroidImp::AddLocalNotification(const std::string& notifiText, float waitSecond) {
  Log::Info("AddLocalNotification:{0}  wait:{1}s", notifiText, waitSecond);
}

void KwApplicationAndroidImp::ClearAllLocalNotifications() { Log::Info("ClearAllLocalNotifications"); }

KwApplication::Channel KwApplicationAndroidImp::channel() {
  // Channel::none also stands for "not known yet": a real channel is asked of Java once and then
  // kept, while none is asked for again at the next call.
  if (mChannel != Channel::none) return mChannel;
  const std::string answer = mJavaClassUBridge.CallStaticString("GetChannel").value_or("");
  const std::optional<Channel> named = ChannelNamed(answer);
  // An answer of "none" is a known name and gives no warning.
  if (!named) Log::Warning("\"{}\" is not a channel, and reads as none. Check UBridge.GetChannel.", answer);
  return mChannel = named.value_or(Channel::none);
}

std::string KwApplicationAndroidImp::udid() {
  return mJavaClassUBridge.CallStaticString("GetUDID").value_or("");
}

void KwApplicationAndroidImp::TapticImpact(TapticImpactType type) {
  if (!IsTapticImpactOpened()) return;
  // There is no default case, so an enumerator added to TapticImpactType has no effect until it
  // gets a case here.
  switch (type) {
    case TapticImpactType::Light:
      return mJavaClassUBridge.CallStatic("TapticImpactLight");
    case TapticImpactType::Medium:
      return mJavaClassUBridge.CallStatic("TapticImpactMedium");
    case TapticImpactType::Heavy:
      return mJavaClassUBridge.CallStatic("TapticImpactHeavy");
  }
}

void KwApplicationAndroidImp::SetKeyValue2NativeCode(const std::string& key, const std::string& value) {
  mJavaClassUBridge.CallStatic("SetKeyValue2NativeCode", {key, value});
}

void KwApplicationAndroidImp::QuitApp() { mJavaClassUBridge.CallStatic("QuitApp"); }

void KwApplicationAndroidImp::RateByUrl() { mJavaClassUBridge.CallStatic("RateByUrl"); }

void KwApplicationAndroidImp::RateInGame() { Log::Info("未提供内评价"); }

void KwApplicationAndroidImp::SendEmail(const std::string& subject, const std::string& recipients,
                                        const std::string& emailBody) {
  mJavaClassUBridge.CallStatic("SendEmail", {subject, recipients, emailBody});
}

void KwApplicationAndroidImp::Share(const std::string&, const std::string& imagePath) {
  // The text is left out: Java receives the image path alone.
  mJavaClassUBridge.CallStatic("Share", {imagePath});
}

void KwApplicationAndroidImp::Login() { mJavaClassUBridge.CallStatic("Login"); }

bool KwApplicationAndroidImp::leaderboardSupported() {
  return mJavaClassUBridge.CallStaticBool("IsLeaderboardSupported");
}

void KwApplicationAndroidImp::ReportScoreToLeaderboard(std::int64_t score, const std::string& boardId) {
  mJavaClassUBridge.CallStatic("ReportScoreToLeaderboard", {score, boardId});
}

bool KwApplicationAndroidImp::ShowLeaderboard() {
  mJavaClassUBridge.CallStatic("ShowLeaderboard");
  // The answer tells whether leaderboards are supported, not whether one was shown; the Java call
  // above is made in both cases.
  return leaderboardSupported();
}

bool KwApplicationAndroidImp::FacebookHasAuthorized() { Unsupported("FacebookHasAuthorized"); }

std::string KwApplicationAndroidImp::FacebookUserId() { Unsupported("FacebookUserId"); }

void KwApplicationAndroidImp::FacebookLogin(LoginCompletion) { Unsupported("FacebookLogin"); }

void KwApplicationAndroidImp::FacebookLogout() { Unsupported("FacebookLogout"); }

void KwApplicationAndroidImp::DealRealNameVerified(RealNameCompletion completed) {
  _lastRealNameVerifiedCallback = std::move(completed);
  // The completion and its handler are in place before the Java call, so an answer that arrives
  // during the call finds them.
  Await(onRealNameVerified, &Self::onRealNameVerifiedCallback);
  mJavaClassUBridge.CallStatic("DealRealNameVerified");
}

void KwApplicationAndroidImp::onRealNameVerifiedCallback(RealNameVerifiedResult result) {
  // Removed first, so that the completion can ask for a new verification, for example after
  // FailNet.
  onRealNameVerified.Remove(this, &Self::onRealNameVerifiedCallback);
  CompleteOnce(_lastRealNameVerifiedCallback, result);
}

void KwApplicationAndroidImp::GetRealNameVerifiedInfo() {
  // No completion is kept for this request: its answer reaches subscribers as
  // onRealNameVerifiedInfoGetted.
  mJavaClassUBridge.CallStatic("GetRealNameVerifiedInfo");
}

void KwApplicationAndroidImp::RegisterAntiAddictionService() {
  // Later notices come as onAntiAddictionNotified events, so subscribers should be attached before
  // this call.
  mJavaClassUBridge.CallStatic("RegisterAntiAddictionService");
}

}  // namespace jv
