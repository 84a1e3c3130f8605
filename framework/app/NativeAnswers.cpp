#include "framework/app/NativeAnswers.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "framework/app/BridgeMessage.h"
#include "framework/app/KwApplication.h"

namespace jv {
namespace {

// Whether the message is the answer `expected`, which is then logged, followed by `detail`.
bool Arrived(std::string_view name, std::string_view expected, std::string_view detail = {}) {
  if (name == expected) Log::Info("NAV-{}{}", name, detail);
  return name == expected;
}

bool WellFormed(bool fieldsAreThere, std::string_view name, const std::string& text) {
  if (!fieldsAreThere) Log::Warning("{} is ignored: \"{}\" has a missing or malformed field.", name, text);
  return fieldsAreThere;
}

}  // namespace

bool NativeAnswers::Handle(KwApplication& app, std::string_view name, const std::string& text) {
  return HandleAdvert(app, name) || HandlePurchase(app, name, text) || HandleLogin(app, name, text) ||
         HandleAgeCheck(app, name, text);
}

bool NativeAnswers::HandleAdvert(KwApplication& app, std::string_view name) {
  if (Arrived(name, "callback_bannerWasShowed")) {
    app.onBannerWasShowed();
  } else if (Arrived(name, "callback_bannerWasClicked")) {
    app.onBannerWasClicked();
  } else if (Arrived(name, "callback_didCompleteAdWithTag")) {
    app.HasGettedADRewards = true;
    app.onDidCompleteAdRewards();
  } else if (Arrived(name, "callback_didFailToCompleteAdWithTag")) {
    app.HasGettedADRewards = false;
    app.onDidCompleteAdRewardsFailed();
  } else if (Arrived(name, "callback_didShowAdWithTag")) {
    app.HasGettedADRewards = false;
    AudioListener::SetVolume(0);
    app.onDidShowAd();
  } else if (Arrived(name, "callback_didHideAdWithTag")) {
    AudioListener::SetVolume(1);
    app.onDidHideAd();
  } else if (Arrived(name, "callback_didClickAdWithTag")) {
    app.onADWasClicked();
  } else {
    return false;
  }
  return true;
}

bool NativeAnswers::HandlePurchase(KwApplication& app, std::string_view name, const std::string& text) {
  // A copy, because a subscriber may start the next purchase.
  const std::string requested = app.LastIapProductIdentifier;
  if (Arrived(name, "callback_completeTransaction", fmt::format(": [{}] {}", requested, text))) {
    KwApplication::RecordPurchase(requested);
    app.onIapPurchased(true, requested, text);
  } else if (Arrived(name, "callback_failedTransaction")) {
    app.onIapPurchased(false, requested, "");
  } else if (Arrived(name, "callback_restoreTransaction", ":" + text)) {
    const BridgeMessage message(text);
    const std::string product = message.Text(0).value_or("");
    const auto receipt = message.Text(1);
    if (WellFormed(!product.empty() && receipt, name, text)) {
      KwApplication::RecordPurchase(product);
      app.onIapRestored(product, *receipt);
    }
  } else if (Arrived(name, "callback_restoreFailed")) {
    app.onIapRestoreFailed();
  } else if (Arrived(name, "callback_restoreFinished")) {
    app.onIapRestoreFinished();
  } else if (Arrived(name, "callback_updateProductIdentifiers", " =>" + text)) {
    if (app.mCatalogue.Merge(text)) app.onIapProductUpdated();
  } else {
    return false;
  }
  return true;
}

bool NativeAnswers::HandleLogin(KwApplication& app, std::string_view name, const std::string& text) {
  if (Arrived(name, "callback_completeFacebookLogin")) {
    app.onFacebookLogin(true, text);
  } else if (Arrived(name, "callback_failedFacebookLogin")) {
    app.onFacebookLogin(false, "");
  } else {
    return false;
  }
  return true;
}

bool NativeAnswers::HandleAgeCheck(KwApplication& app, std::string_view name, const std::string& text) {
  const BridgeMessage message(text);
  if (name == "callback_realNameVerified") {
    const auto result = message.Integer(0);
    if (WellFormed(result.has_value(), name, text))
      app.onRealNameVerified(KwTypes::RealNameVerifiedResult{*result});
  } else if (name == "callback_realNameVerifiedInfoGetted") {
    if (WellFormed(message.Text(1).has_value(), name, text)) {
      app.onRealNameVerifiedInfoGetted(
          {.isRealNameVerified = message.Text(0) == "1", .isAdult = message.Text(1) == "1"});
    }
  } else if (name == "callback_antiAddictionNotified") {
    const auto remaining = message.Integer(0);
    const auto policy = message.Integer(1);
    const auto limit = message.Integer(2);
    if (WellFormed(remaining && policy && limit, name, text)) {
      app.onAntiAddictionNotified({.remainingTime = *remaining,
                                   .limitType = KwTypes::AntiAddictionLimitType{*limit},
                                   .antiAddictionPolicy = KwTypes::AntiAddictionPolicy{*policy}});
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace jv
