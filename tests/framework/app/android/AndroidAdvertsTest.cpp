/*
 * Drives adverts from both ends: the application's calls are recorded on the Java side, and Answer
 * plays the advert service's callbacks. Calls and Heard empty what they return, so each check sees
 * only what happened since the one before. A rewarded advert may close before its verdict arrives,
 * so much here is about how long the application waits and which completion it finally calls.
 */
#include "engine/audio/AudioListener.h"
#include "tests/framework/app/android/AndroidTest.h"

namespace jv {
namespace {

using AndroidAdvertsTest = AndroidTest;

constexpr const char* kShown = "callback_didShowAdWithTag";
constexpr const char* kClosed = "callback_didHideAdWithTag";
constexpr const char* kEarned = "callback_didCompleteAdWithTag";
constexpr const char* kNotEarned = "callback_didFailToCompleteAdWithTag";

TEST_F(AndroidAdvertsTest, AnInterstitialMutesTheGameAndCompletesWhenItCloses) {
  KwApplication& app = Start();
  // With no advert available the completion runs at once, since no closing will ever come to
  // trigger it.
  app.ShowInterstitialAd(Note("unavailable"));
  EXPECT_EQ(Heard(), "unavailable");
  // Throws away the availability question of the first attempt, so the comparison below starts
  // clean.
  Calls();

  java.SetResult("UBridge.IsInterstitialAdAvailableForTag", "true");
  app.ShowInterstitialAd(Note("closed"));
  EXPECT_EQ(Calls(),
            "UBridge.IsInterstitialAdAvailableForTag(Interstitial); "
            "UBridge.ShowInterstitialAdForTag(Interstitial)");
  Answer(kShown);
  EXPECT_EQ(AudioListener::volume(), 0);
  EXPECT_EQ(Heard(), "");
  Answer(kClosed);
  // A repeated closing must not run the completion again; Heard would then return it twice.
  Answer(kClosed);
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_EQ(Heard(), "closed");
}

TEST_F(AndroidAdvertsTest, ARewardedAdvertCompletesOnceAtTheRightMoment) {
  struct Case {
    // Each answer is followed by 0.9 seconds; null is just that wait. The last step completes the advert.
    std::vector<const char*> steps;
    const char* heard;
  };
  // A verdict decides at once if the advert has closed, otherwise at the closing, and the later
  // verdict wins. Closed without one, the advert waits: still silent after 1.8 seconds, it has
  // given up by 2.7. In the last case the second closing comes 0.9 seconds after the first and
  // must not restart that wait, or the end would come too late.
  const Case cases[] = {{{kShown, kEarned, kClosed}, "reward [true]"},
                        {{kShown, kClosed, nullptr, nullptr}, "reward [false]"},
                        {{kShown, kClosed, kEarned}, "reward [true]"},
                        {{kShown, kEarned, kNotEarned, kClosed}, "reward [false]"},
                        {{kShown, kClosed, kClosed, nullptr}, "reward [false]"}};
  KwApplication& app = Start();
  for (const auto& [steps, heard] : cases) {
    app.ShowIncentivizedAd(Note("reward"));
    EXPECT_EQ(Calls(), "UBridge.ShowIncentivizedAdForTag(Incentivized)");
    for (const char* step : steps) {
      // Checked before each step, so a completion that comes one step early is caught.
      EXPECT_EQ(Heard(), "");
      if (step) Answer(step);
      RunFor(0.9);
    }
    EXPECT_EQ(Heard(), heard);
    // Longer than the wait after closing, so a leftover timer would go off here and not in the
    // next case.
    RunFor(3);
    EXPECT_EQ(Heard(), "");
  }
}

TEST_F(AndroidAdvertsTest, TheWaitOfAnEarlierAdvertDoesNotCompleteTheNext) {
  KwApplication& app = Start();
  app.ShowIncentivizedAd(Note("first"));
  Answer(kClosed);
  // The first advert is still waiting for its verdict when this one replaces its completion. The
  // zero leaves no wait after closing, so the last answer completes it at once.
  app.ShowIncentivizedAd(Note("second"), 0);
  RunFor(3);
  EXPECT_EQ(Heard(), "");
  Answer(kClosed);
  EXPECT_EQ(Heard(), "second [false]");
}

TEST_F(AndroidAdvertsTest, RemovingAdvertsLeavesRewardedOnesButTheRemoteSwitchDoesNot) {
  KwApplication& app = Start();
  const auto ask = [&] {
    app.ShowBanner(false);
    app.ShowInterstitialAd();
    app.IsIncentivizedAdAvailableForTag("tag");
    return Calls();
  };
  app.CanAdsByRemote = false;
  EXPECT_EQ(ask(), "");
  app.CanAdsByRemote = true;
  app.DisableAds();
  // After DisableAds the banner is hidden and the interstitial does not reach Java at all, but the
  // question about a rewarded advert still does.
  EXPECT_EQ(ask(), "UBridge.HideBanner(); UBridge.IsIncentivizedAdAvailableForTag(tag)");
}

TEST_F(AndroidAdvertsTest, TheAdvertConfigurationExistsOnItsOwnChannelOnly) {
  java.SetResult("UBridge.GetChannel", "none");
  java.SetResult("AppActivity.GetAvidlyAdConfigWithPlacementID", R"({"a": "x", "n": 3})");
  KwApplication& app = Start();
  app.InitAvidlyAdConfigWithGameAccountId("me", true, 1, Note("wrong channel"));
  EXPECT_TRUE(app.GetAvidlyAdConfigWithPlacementID("p").empty());
  // Long enough for the completion to come, if this channel had one; the first check of Heard
  // below covers it.
  RunFor(2);
  Calls();

  java.SetResult("UBridge.GetChannel", "android_avidly");
  app.InitAvidlyAdConfigWithGameAccountId("me", true, 1, Note("replaced"));
  EXPECT_EQ(Calls(),
            "UBridge.GetChannel(); AppActivity.InitAvidlyAdConfigWithGameAccountId(me, true, 1, , , -1)");
  RunFor(0.5);
  // Replaces the pending completion and starts the one-second wait again. After another 0.9
  // seconds the first call is 1.4 seconds old, yet nothing may be heard; 0.2 seconds later only
  // "ready" is.
  app.InitAvidlyAdConfigWithGameAccountId("me", true, 1, Note("ready"));
  RunFor(0.9);
  EXPECT_EQ(Heard(), "");
  RunFor(0.2);
  EXPECT_EQ(Heard(), "ready");

  // Values come back as text, so the number 3 turns into "3".
  EXPECT_EQ(app.GetAvidlyAdConfigWithPlacementID("p"), (KwApplication::AdConfig{{"a", "x"}, {"n", "3"}}));
  java.SetResult("AppActivity.GetAvidlyAdConfigWithPlacementID", R"({"a": "x", )");
  EXPECT_TRUE(app.GetAvidlyAdConfigWithPlacementID("p").empty());
}

}  // namespace
}  // namespace jv
