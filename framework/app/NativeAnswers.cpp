/*
 * Turns a named message from the native side into changes of the facade's state and into its
 * events. Handle offers the message to four handlers in turn and stops at the first that knows the
 * name. State is updated before the matching event is raised, because subscribers may read it
 * during the event. The answer to a purchase does not name its product, so it is matched through
 * LastIapProductIdentifier, which must still hold the product that was asked for.
 */
#include "framework/app/NativeAnswers.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/app/BridgeMessage.h"
#include "framework/app/KwApplication.h"

namespace jv {
namespace {

// Every message that the facade knows is logged before it is handled.
void LogArrival(std::string_view name, std::string_view detail = {}) { Log::Info("NAV-{}{}", name, detail); }

void IgnoreMalformed(std::string_view name, const std::string& text) {
  Log::Warning("{} is ignored: \"{}\" has a missing or malformed field.", name, text);
}

// A restored product is stored under its identifier, which must therefore never name anything else.
bool Sold(KwApplication& app, const std::string& product) {
  const auto& products = app.IapProdcutsMap();
  const bool sold = products.find(product) != products.end();
  if (!sold)
    Log::Warning("A restored purchase of \"{}\" is ignored: the catalogue has no such product.", product);
  return sold;
}

}  // namespace

bool NativeAnswers::Handle(KwApplication& app, std::string_view name, const std::string& text) {
  // True means that the name is known, not that the message was used: a malformed one is logged
  // and still gives true.
  return HandleAdvert(app, name) || HandlePurchase(app, name, text) || HandleLogin(app, name, text) ||
         HandleAgeCheck(app, name, text);
}

bool NativeAnswers::HandleAdvert(KwApplication& app, std::string_view name) {
  if (name == "callback_bannerWasShowed") {
    LogArrival(name);
    app.onBannerWasShowed();
  } else if (name == "callback_bannerWasClicked") {
    LogArrival(name);
    app.onBannerWasClicked();
  } else if (name == "callback_didCompleteAdWithTag") {
    LogArrival(name);
    // Set before the event, because the Android handler may finish the advert during the event and
    // pass this flag to the completion.
    app.HasGettedADRewards = true;
    app.onDidCompleteAdRewards();
  } else if (name == "callback_didFailToCompleteAdWithTag") {
    LogArrival(name);
    app.HasGettedADRewards = false;
    app.onDidCompleteAdRewardsFailed();
  } else if (name == "callback_didShowAdWithTag") {
    LogArrival(name);
    // Clears the outcome of the previous advert, so that one closed early does not inherit its
    // reward.
    app.HasGettedADRewards = false;
    AudioListener::SetVolume(0);
    app.onDidShowAd();
  } else if (name == "callback_didHideAdWithTag") {
    LogArrival(name);
    // The volume goes to 1, not to a remembered value, and before the subscribers run, so that a
    // subscriber can still choose another.
    AudioListener::SetVolume(1);
    app.onDidHideAd();
  } else if (name == "callback_didClickAdWithTag") {
    LogArrival(name);
    app.onADWasClicked();
  } else {
    return false;
  }
  return true;
}

bool NativeAnswers::HandlePurchase(KwApplication& app, std::string_view name, const std::string& text) {
  // A copy, because a subscriber may start the next purchase.
  const std::string requested = app.LastIapProductIdentifier;
  // The answer, the purchase that it records and what the subscribers credit for it make one save: a kill can
  // then neither lose the goods nor leave the request to be paid for again.
  const Preferences::Batch oneSave;
  // Called before the event is raised: a subscriber may start the next purchase, and its stored
  // request would be overwritten if this came later.
  const auto answered = [] { Preferences::SetString(KwApplication::kPurchaseAskedKey, ""); };
  if (name == "callback_completeTransaction") {
    LogArrival(name, fmt::format(": [{}] {}", requested, text));
    answered();
    KwApplication::RecordPurchase(requested);
    app.onIapPurchased(true, requested, text);
  } else if (name == "callback_failedTransaction") {
    LogArrival(name);
    answered();
    app.onIapPurchased(false, requested, "");
  } else if (name == "callback_restoreTransaction") {
    LogArrival(name, ":" + text);
    const BridgeMessage message(text);
    // Field 0 is the product and field 1 the receipt. This message names its product, so the
    // pending request plays no part and is not marked as answered.
    const std::string product = message.Text(0).value_or("");
    const auto receipt = message.Text(1);
    if (product.empty() || !receipt) {
      IgnoreMalformed(name, text);
    } else if (Sold(app, product)) {
      KwApplication::RecordPurchase(product);
      app.onIapRestored(product, *receipt);
    }
  } else if (name == "callback_restoreFailed") {
    LogArrival(name);
    app.onIapRestoreFailed();
  } else if (name == "callback_restoreFinished") {
    LogArrival(name);
    app.onIapRestoreFinished();
  } else if (name == "callback_updateProductIdentifiers") {
    LogArrival(name, " =>" + text);
    // Subscribers hear of the catalogue when Merge answers true; otherwise the message ends here.
    if (app.mCatalogue.Merge(text)) app.onIapProductUpdated();
  } else {
    return false;
  }
  return true;
}

bool NativeAnswers::HandleLogin(KwApplication& app, std::string_view name, const std::string& text) {
  if (name == "callback_completeFacebookLogin") {
    LogArrival(name);
    app.onFacebookLogin(true, text);
  } else if (name == "callback_failedFacebookLogin") {
    LogArrival(name);
    app.onFacebookLogin(false, "");
  } else {
    return false;
  }
  return true;
}

bool NativeAnswers::HandleAgeCheck(KwApplication& app, std::string_view name, const std::string& text) {
  // Parsed once for the three messages below, even when the name turns out to be unknown.
  const BridgeMessage message(text);
  if (name == "callback_realNameVerified") {
    if (const auto result = message.Integer(0)) {
      // The number becomes the enumerator directly: -7 is FailUserCancle. The enumeration's values
      // are thus part of the message format and cannot change on one side alone.
      app.onRealNameVerified(KwTypes::RealNameVerifiedResult{*result});
    } else {
      IgnoreMalformed(name, text);
    }
  } else if (name == "callback_realNameVerifiedInfoGetted") {
    // Testing field 1 is enough, as a second field implies a first. Just the exact text "1" counts
    // as true.
    if (message.Text(1)) {
      app.onRealNameVerifiedInfoGetted(
          {.isRealNameVerified = message.Text(0) == "1", .isAdult = message.Text(1) == "1"});
    } else {
      IgnoreMalformed(name, text);
    }
  } else if (name == "callback_antiAddictionNotified") {
    // The message's order is remaining, policy, limit, while the initializers below must follow
    // the order of the struct's members. Fields 600, 2 and 1 give 600 remaining, NotAdult and
    // TimeUsed.
    const auto remaining = message.Integer(0);
    const auto policy = message.Integer(1);
    const auto limit = message.Integer(2);
    // These tests ask whether a number is present, not whether it differs from zero, so 0
    // remaining is still reported.
    if (remaining && policy && limit) {
      app.onAntiAddictionNotified({.remainingTime = *remaining,
                                   .limitType = KwTypes::AntiAddictionLimitType{*limit},
                                   .antiAddictionPolicy = KwTypes::AntiAddictionPolicy{*policy}});
    } else {
      IgnoreMalformed(name, text);
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace jv
