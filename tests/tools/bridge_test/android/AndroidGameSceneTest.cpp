/*
 * Runs the bridge test scene on the Android application object against a recording Java side. Taps
 * go through the scene to the application, and the tests compare the calls that Java received;
 * answers travel the other way, sent by method name to the application's node, and are checked in
 * the log. Faults are counted in expectedFaults, so a test that provokes another one must raise
 * the count.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/DataFolder.h"
#include "framework/app/android/KwApplicationImp.h"
#include "game/core/GameApplication.h"
#include "tests/java/JavaSide.h"
#include "tests/tools/bridge_test/BoardTest.h"

namespace jv {
namespace {

using testing::HasSubstr;

class AndroidGameSceneTest : public BoardTest {
 protected:
  AndroidGameSceneTest() {
    GameApplication::StandOn<KwApplicationImp>();
    // The creation ends at the Facebook state, which Android lacks.
    expectedFaults = 1;
    Open();
  }

  // What Java receives from a tap on the button, less the haptics of every tap.
  std::string CallsOf(const std::string& button) const {
    // Drops the calls recorded before the tap, so the result holds this tap's alone.
    java.TakeCalls();
    Tap(button);
    std::vector<std::string> calls = java.TakeCalls();
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("UBridge.Taptic"); });
    return fmt::to_string(fmt::join(calls, "; "));
  }

  void Answer(const std::string& method, const std::optional<std::string>& text = {}) const {
    java.Send(KwApplication::kNodeName, method, text);
    RunFrames();
  }

  // As a member it is built before the constructor's body runs, so it exists when the application
  // starts and the scene opens.
  JavaSide java;
};

TEST_F(AndroidGameSceneTest, WhatAndroidLacksEndsOneHandlerAndTheBoardGoesOn) {
  Tap("facebookLogin");
  ++expectedFaults;
  // The creation stopped before it listed the products, so the log is still empty.
  EXPECT_EQ(LogText(), "");
  EXPECT_EQ(Named("facebookLoginText").RequireComponent<Text>().text(), "FB");

  Answer("callback_updateProductIdentifiers", R"({"tn_yb500": {"price": "6 shells"}})");
  EXPECT_THAT(LogText(), HasSubstr("\n\nproductId: tn_yb500\nprice: 6 shells\ntitle: "));
  EXPECT_EQ(LogOf("RateInGame"), "");
  EXPECT_EQ(Logged("未提供内评价"), 1);
}

TEST_F(AndroidGameSceneTest, TheButtonsReachJava) {
  const std::pair<std::string, std::string> cases[] = {
      {"ShowBanner", "UBridge.ShowBanner(false, Banner)"},
      {"HideBanner", "UBridge.HideBanner()"},
      {"ShowInterstitial", "UBridge.IsInterstitialAdAvailableForTag(Interstitial)"},
      {"ShowRewardsVideo", "UBridge.IsIncentivizedAdAvailableForTag(Incentivized)"},
      {"Leadboard", "UBridge.ShowLeaderboard(); UBridge.IsLeaderboardSupported()"},
      {"RateURL", "UBridge.RateByUrl()"},
      {"Email", "UBridge.SendEmail(测试, someone@example.com, 测试邮件【内容】)"},
      {"SharePhoto", "UBridge.Share(" + (DataFolder::Path() / "temp_share_image.png").string() + ")"},
  };
  for (const auto& [button, calls] : cases) EXPECT_EQ(CallsOf(button), calls);
  Type("AdsTag", "shop");
  EXPECT_EQ(CallsOf("ShowBanner"), "UBridge.ShowBanner(false, shop)");

  // CallsOf does not clear the log, and the cases above have written to it.
  Tap("ClearLog");
  Type("IapIDInput", "tn_sw25");
  EXPECT_EQ(CallsOf("Buy"), "UBridge.RequestBuy(tn_sw25)");
  Answer("callback_completeTransaction", "paid");
  EXPECT_EQ(LogText(), "Purchase=> tn_sw25\nPurchase=> successed:True  id:tn_sw25 receipt:paid");
}

TEST_F(AndroidGameSceneTest, AnAdvertsAnswersAreLoggedUnderTheTagThatItBeganWith) {
  java.SetResult("UBridge.IsIncentivizedAdAvailableForTag", "true");
  Type("AdsTag", "shop");
  Tap("ShowRewardsVideo");
  // Changes the field while the advert is running; the last line must still say "shop".
  Type("AdsTag", "ping");
  for (const char* answer : {"didShowAdWithTag", "didClickAdWithTag", "bannerWasClicked",
                             "didCompleteAdWithTag", "didFailToCompleteAdWithTag", "didHideAdWithTag"}) {
    Answer(std::string("callback_") + answer);
  }
  EXPECT_EQ(
      LogText(),
      "激励视频 [shop]加载成功!开始播放\n广告展示!\n全屏广告被点击!\nBanner广告被点击!\n广告获取奖励成功!\n"
      "广告获取奖励失败!\n广告关闭!\n激励视频[shop]播放完毕!  奖励结果:False");
}

TEST_F(AndroidGameSceneTest, AnswersThatComeAfterTheSceneReachNothing) {
  java.SetResult("UBridge.IsInterstitialAdAvailableForTag", "true");
  Tap("ShowInterstitial");
  Tap("Buy");
  // Opens a second scene while the first one's advert and purchase are unanswered. Its creation
  // ends in a fault as well, hence the raised count.
  Open();
  ++expectedFaults;
  Answer("callback_didHideAdWithTag");
  Answer("callback_failedTransaction");
  // The new scene hears the hide event through its own subscription, but the first scene's
  // completions write nothing.
  EXPECT_EQ(LogText(), "广告关闭!");
}

}  // namespace
}  // namespace jv
