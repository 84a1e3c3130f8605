/*
 * Drives the bridge test scene on the desktop and compares what its log, labels and scroll bar
 * show with the expected text and geometry. The tests open the scene, tap buttons by node name and
 * read the log back, mostly through LogOf, which clears the log first so that earlier lines cannot
 * leak into a case. The last test swaps in another application object to reach the Facebook and
 * restore branches.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/host/SystemLanguage.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/RawImage.h"
#include "framework/app/KwApplicationStandaloneImp.h"
#include "game/core/GameApplication.h"
#include "tests/tools/bridge_test/BoardTest.h"

namespace jv {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Gives the answers that neither real implementation does.
class Obliging : public KwApplicationStandaloneImp {
 public:
  bool FacebookHasAuthorized() override { return mAuthorized; }
  void FacebookLogout() override { mAuthorized = false; }
  // The flag is set while the arguments are evaluated, so a completion that asks for the state
  // already sees the login.
  void FacebookLogin(LoginCompletion completed) override { completed(mAuthorized = true, "42"); }
  void IapRestore(RestoreCompletion completed) override { completed(std::vector<std::string>{"a", "b"}, {}); }

 private:
  bool mAuthorized = false;
};

using GameSceneTest = BoardTest;

TEST_F(GameSceneTest, TheButtonsReachTheDesktopAndLogItsAnswers) {
  Open();
  // The \b is a backspace: it removes the x from "tn_yb5x", and the zeros then make "tn_yb500".
  Type("IapIDInput", "tn_yb5x\b00");
  const std::pair<std::string, std::string> cases[] = {
      {"Buy", "Purchase=> tn_yb500\nPurchase=> successed:True  id:tn_yb500 receipt:"},
      {"Restore", "Restore...\nRestored!!! "},
      {"Login", "Login...\nLogin=> Successed:True\nLogin => id:local userName:Player"},
      {"authenticated", "authenticated: True"},
      {"facebookLogin", "FB登录失败！"},
      {"ShowBanner", "展示Banner"},
      {"HideBanner", "隐藏Banner"},
      {"Email", ""},
  };
  for (const auto& [button, log] : cases) EXPECT_EQ(LogOf(button), log);
  // The Login case above left the local user's picture here.
  EXPECT_TRUE(Named("tempImage").RequireComponent<RawImage>().texture);
}

TEST_F(GameSceneTest, AnAdvertPlaysOrIsMissingAndATagOfSpacesIsATag) {
  Open();
  // The outcome varies between taps, so a set gathers the distinct logs of 20 tries; both outcomes
  // must turn up for the match to hold.
  const auto logsOf = [](const std::string& button) {
    std::set<std::string> logs;
    for (int i = 0; i < 20; ++i) logs.insert(LogOf(button));
    return logs;
  };
  EXPECT_THAT(logsOf("ShowInterstitial"),
              UnorderedElementsAre("插屏未加载成功!", "插屏加载成功!开始播放\n插屏播放完毕!"));
  Type("AdsTag", " ");
  EXPECT_THAT(logsOf("ShowRewardsVideo"),
              UnorderedElementsAre("激励视频[ ]未加载成功!",
                                   "激励视频 [ ]加载成功!开始播放\n激励视频[ ]播放完毕!  奖励结果:True"));
}

TEST_F(GameSceneTest, TheLogShowsItsNewestLineAndScrollsBackUnderAFinger) {
  Open();
  EXPECT_THAT(LogText(), StartsWith("============IAP 商品更新==========\nproductId: tn_noads\nprice: "));
  const Transform& content = Named("logContent").transform;
  const float end = content.anchoredPosition.y;
  // Scrolled to the end, the offset plus the visible height equals the content's height, which is
  // the text's plus a padding of 24.
  EXPECT_FLOAT_EQ(end + Named("Viewport").transform.rect().size().y,
                  Named("logText").RequireComponent<Text>().preferredHeight() + 24);
  EXPECT_NEAR(Named("Handle").transform.anchorMin.y, 0, 1e-4);

  const Vec2 middle = Pointer::PositionOf(Named("Viewport"));
  Pointer::Press(middle);
  for (const float down : {50.0f, 100.0f}) Pointer::Move(middle - Vec2(0, down));
  RunFor(1);
  Pointer::Release(middle - Vec2(0, 100));
  EXPECT_LT(content.anchoredPosition.y, end - 40);
  EXPECT_GT(Named("Handle").transform.anchorMin.y, 0.01);

  EXPECT_THAT(LogOf("Info"), StartsWith("===========INFO==========\ndeviceUniqueIdentifier:"));
  // The short Info text fits the viewport, so the offset falls back to 0.
  EXPECT_EQ(content.anchoredPosition.y, 0);
  Tap("HideBanner");
  EXPECT_THAT(LogText(), HasSubstr("\nsystemLanguage:English\n"));
  // The Info text ends in a newline and the next entry adds its own, hence the two.
  EXPECT_THAT(LogText(), EndsWith("\n\n隐藏Banner"));
}

TEST_F(GameSceneTest, SharingHandsOverAPictureOfTheBoard) {
  Open();
  const std::string file = DataFolder::Path() / "temp_share_image.png";
  EXPECT_EQ(LogOf("Share"), "");
  EXPECT_EQ(Logged("分享标题 -  " + file), 1);
  const Bitmap picture = Bitmap::Load(file);
  EXPECT_EQ(Vec2(picture.width, picture.height), Vec2(512));
  EXPECT_GT(std::set(picture.pixels.begin(), picture.pixels.end()).size(), 1000u);
}

TEST_F(GameSceneTest, TheFacebookLabelFollowsTheLoginAndRestoredProductsAreListed) {
  // Both the application and the language must be set before Open, which starts the application
  // and picks the strings.
  GameApplication::StandOn<Obliging>();
  SystemLanguage::Set("ChineseTraditional");
  Open();
  EXPECT_EQ(Named("Buy").GetComponentInChildren<Text>()->text(), "購買");
  const Text& label = Named("facebookLoginText").RequireComponent<Text>();
  EXPECT_EQ(LogOf("facebookLogin"), "FB登录成功!  UserID:42");
  EXPECT_EQ(label.text(), "FB登出");
  // The second tap logs out, which changes the label but writes no line.
  EXPECT_EQ(LogOf("facebookLogin"), "");
  EXPECT_EQ(label.text(), "FB登录");
  EXPECT_EQ(LogOf("Restore"), "Restore...\nRestore => id:a\nRestore => id:b\nRestored!!! ");
}

}  // namespace
}  // namespace jv
