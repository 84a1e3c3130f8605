/*
 * Covers the traffic between the application and Java in both directions. Outgoing operations are
 * compared with the exact method and arguments that Java receives; incoming callbacks must raise
 * the matching event with parsed arguments, or be logged as ignored. Several values share one
 * text, separated by "#%#", so many cases are about texts with too few fields or unreadable ones.
 * Answers can also change stored state, which is checked through the save.
 */
#include "tests/framework/app/android/AndroidTest.h"

namespace jv {
namespace {

using AndroidCallsTest = AndroidTest;
using Haptic = KwApplication::TapticImpactType;

TEST_F(AndroidCallsTest, EveryOperationReachesItsJavaMethod) {
  KwApplication& app = Start();
  // Each row pairs an operation with everything it may send; an empty text means that Java must
  // not be called. Java gets "" for an empty parameter list but null where there is none. The
  // score is larger than 32 bits, so a narrowing on the way would show.
  const std::pair<Callback, const char*> cases[] = {
      {[&] { app.ShowBanner(true); }, "UBridge.ShowBanner(true, Banner)"},
      {[&] { app.IsIncentivizedAdAvailable(); }, "UBridge.IsIncentivizedAdAvailableForTag(Incentivized)"},
      {[&] { app.SendEmail("s", "r", "正文"); }, "UBridge.SendEmail(s, r, 正文)"},
      {[&] { app.SetKeyValue2NativeCode("k", "v"); }, "UBridge.SetKeyValue2NativeCode(k, v)"},
      {[&] { app.QuitApp(); }, "UBridge.QuitApp()"},
      {[&] { app.RateByUrl(); }, "UBridge.RateByUrl()"},
      {[&] { app.TapticImpact(Haptic::Light); }, "UBridge.TapticImpactLight()"},
      {[&] { app.TapticImpact(Haptic::Medium); }, "UBridge.TapticImpactMedium()"},
      {[&] { app.TapticImpact(Haptic::Heavy); }, "UBridge.TapticImpactHeavy()"},
      {[&] { app.Share("text", "/a.png"); }, "UBridge.Share(/a.png)"},
      {[&] { app.AnalyticsCustom("e", AnalyticsParameters()); }, "UBridge.AnalyticsCustom(e, )"},
      {[&] { app.AnalyticsCustom("e", "time", 1.5f); }, "UBridge.AnalyticsCustom(e, time#%#1.5)"},
      {[&] {
         // Names and values are laid end to end in the given order, not sorted, and a boolean is
         // written with a capital: "True" or "False".
         app.AnalyticsCustom("e", AnalyticsParameters{{"z", "t"}, {"n", -3}, {"a", false}});
       },
       "UBridge.AnalyticsCustom(e, z#%#t#%#n#%#-3#%#a#%#False)"},
      {[&] { app.AnalyticsCustomSingleParam("e", true); }, "UBridge.AnalyticsCustomSingleParam(e, True)"},
      {[&] { app.AnalyticsCustomWithEventToken("e", "t"); },
       "UBridge.AnalyticsCustom(e, null); UBridge.AnalyticsCustomWithEventToken(e, t)"},
      {[&] { app.EngineAnalyticsCustom("e", "k", 1); }, ""},
      {[&] { app.GetRealNameVerifiedInfo(); }, "UBridge.GetRealNameVerifiedInfo()"},
      {[&] { app.RegisterAntiAddictionService(); }, "UBridge.RegisterAntiAddictionService()"},
      {[&] { EXPECT_EQ(app.udid(), "test-device"); }, "UBridge.GetUDID()"},
      {[&] { app.ReportScoreToLeaderboard(5'000'000'000, "b"); },
       "UBridge.ReportScoreToLeaderboard(5000000000, b)"},
      {[&] { EXPECT_FALSE(app.ShowLeaderboard()); },
       "UBridge.ShowLeaderboard(); UBridge.IsLeaderboardSupported()"},
      {[&] { EXPECT_THROW(app.FacebookLogout(), KwApplication::NotImplemented); }, ""},
  };
  for (const auto& [operation, calls] : cases) {
    operation();
    // Calls empties the record, so one operation's calls cannot leak into the next row.
    EXPECT_EQ(Calls(), calls);
  }
}

TEST_F(AndroidCallsTest, HapticsNeedTheirPreferenceToBeOne) {
  // Only 1 means on. With 2 stored the light impact must stay silent, so the heavy one is the sole
  // call in the end.
  WriteSave(R"({"IsTapticImpactOpened": 2})");
  KwApplication& app = Start();
  app.TapticImpact(Haptic::Light);
  app.SetIsTapticImpactOpened(true);
  app.TapticImpact(Haptic::Heavy);
  EXPECT_EQ(Calls(), "UBridge.TapticImpactHeavy()");
}

TEST_F(AndroidCallsTest, TheChannelIsAskedForUntilItIsKnown) {
  java.SetResult("UBridge.GetChannel", "moon_market");
  KwApplication& app = Start();
  // A channel name that the application does not know is at least named in the log.
  EXPECT_GT(Logged("moon_market"), 0);
  app.SyncNetIapProducts();
  EXPECT_EQ(Calls(), "") << "there is no catalogue to send";

  java.SetResult("UBridge.GetChannel", std::nullopt);
  EXPECT_EQ(app.channel(), KwApplication::Channel::none);
  java.SetResult("UBridge.GetChannel", "ANDROID_TopOn");
  // Upper and lower case do not matter when the name is matched.
  EXPECT_EQ(app.channel(), KwApplication::Channel::android_topon);
  EXPECT_EQ(app.channel(), KwApplication::Channel::android_topon);
  // Three questions, two calls: the null answer was not kept, so Java was asked again, while the
  // known channel was remembered for the third.
  EXPECT_EQ(Calls(), "UBridge.GetChannel(); UBridge.GetChannel()");
}

TEST_F(AndroidCallsTest, AnswersRaiseTheirEventsAndMalformedOnesAreIgnored) {
  KwApplication& app = Start();
  app.onBannerWasShowed.Add(this, Note("banner shown"));
  app.onBannerWasClicked.Add(this, Note("banner clicked"));
  app.onADWasClicked.Add(this, Note("advert clicked"));
  app.onIapRestored.Add(this, Note("restored"));
  app.onIapRestoreFailed.Add(this, Note("restore failed"));
  app.onIapRestoreFinished.Add(this, Note("restore finished"));
  // Looks the price up in the catalogue from inside the handler, so the event has to come after
  // the new products are in place.
  app.onIapProductUpdated.Add(this, [&] { Note("price")(app.IapProdcutsMap().at("tn_yb500")->price()); });
  app.onFacebookLogin.Add(this, Note("login"));
  app.onRealNameVerified.Add(this, [&](auto result) { Note("verified")(static_cast<int>(result)); });
  app.onRealNameVerifiedInfoGetted.Add(
      this, [&](auto info) { Note("info")(info.isRealNameVerified, info.isAdult); });
  // The two enumerations are cast to int because Note formats its arguments with fmt, which has no
  // formatter for a plain enum class.
  app.onAntiAddictionNotified.Add(this, [&](auto limit) {
    Note("limit")(limit.remainingTime, static_cast<int>(limit.antiAddictionPolicy),
                  static_cast<int>(limit.limitType));
  });

  struct Case {
    const char* answer;
    // Empty when the callback comes without a text, which is not the same as an empty text.
    std::optional<std::string> text;
    const char* heard;
  };
  // A restored purchase needs the separator and an identifier, while its receipt may be empty.
  // Numbers must be read to the end, so "7x" fails, and must fit: 99999999999 does not. In a flag
  // only "1" is true, which is why "1#%#true" gives true and then false.
  const Case cases[] = {
      {"bannerWasShowed", {}, "banner shown"},
      {"bannerWasClicked", "", "banner clicked"},
      {"didClickAdWithTag", {}, "advert clicked"},
      {"restoreTransaction", "tn_yb500#%#", "restored [tn_yb500] []"},
      {"restoreTransaction", "lonely", ""},
      {"restoreTransaction", "#%#receipt", ""},
      // Only the catalogue's identifiers may be stored, or Java could set any value of the save to 1.
      {"restoreTransaction", "jade#%#x", ""},
      {"restoreTransaction", "guideState#%#x", ""},
      {"restoreFailed", {}, "restore failed"},
      {"restoreFinished", {}, "restore finished"},
      {"updateProductIdentifiers", R"({"tn_yb500": {"price": "¥6.00"}})", "price [¥6.00]"},
      {"updateProductIdentifiers", {}, ""},
      {"completeFacebookLogin", "me", "login [true] [me]"},
      {"failedFacebookLogin", {}, "login [false] []"},
      {"realNameVerified", "-7", "verified [-7]"},
      {"realNameVerified", "7x", ""},
      {"realNameVerifiedInfoGetted", "1#%#true", "info [true] [false]"},
      {"realNameVerifiedInfoGetted", "1", ""},
      {"antiAddictionNotified", "600#%#2#%#5", "limit [600] [2] [5]"},
      {"antiAddictionNotified", "600#%#2", ""},
      {"antiAddictionNotified", "99999999999#%#2#%#5", ""},
  };
  for (const auto& [answer, text, heard] : cases) {
    // The log only grows, so the count before the answer is needed to see what this one added.
    const int ignoredBefore = Logged("ignored");
    Answer(std::string("callback_") + answer, text);
    EXPECT_EQ(Heard(), heard) << answer;
    // An empty expectation stands for a refused answer, which has to leave exactly one line in the
    // log; an accepted one leaves none.
    EXPECT_EQ(Logged("ignored") - ignoredBefore, *heard ? 0 : 1) << answer;
  }
  // The restored product is stored as 1. The refused identifiers must not appear in the save at
  // all.
  EXPECT_EQ(Saved("tn_yb500"), "1");
  EXPECT_EQ(Saved("lonely"), "none");
  EXPECT_EQ(Saved("jade"), "none");
  EXPECT_EQ(Saved("guideState"), "none");
}

TEST_F(AndroidCallsTest, TwoPendingVerificationsCompleteOnce) {
  KwApplication& app = Start();
  app.DealRealNameVerified([&](auto) { Note("first")(); });
  // Takes the place of the first completion, which is then never called. The first answer uses
  // this one up, so the second answer finds nobody waiting.
  app.DealRealNameVerified([&](auto result) { Note("second")(static_cast<int>(result)); });
  Answer("callback_realNameVerified", "2");
  Answer("callback_realNameVerified", "1");
  EXPECT_EQ(Heard(), "second [2]");
}

}  // namespace
}  // namespace jv
