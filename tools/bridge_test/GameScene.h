#pragma once

#include <string>

#include "engine/scene/Child.h"
#include "framework/timing/SceneBase.h"

namespace jv {

class Canvas;
class InputField;
class RawImage;
class Text;
class Texture;

// A developer's board of buttons that exercises the facade, with a log of what was asked and answered. No
// handler guards its calls: an operation that the platform lacks ends that handler, and the engine logs it.
class GameScene : public SceneBase {
 public:
  // Starts the application and loads the scene.
  static void Open();

  void OnCreate() override;

 private:
  void Bind(const char* button, void (GameScene::*handler)());
  // For completions, which the facade may keep for longer than the scene lives.
  template <class Handler>
  auto WhileAlive(Handler handler) {
    return [scene = Owner(this), handler](const auto&... arguments) {
      if (scene) handler(arguments...);
    };
  }
  void Log(const std::string& log, bool clear = false);
  std::shared_ptr<Texture> Snapshot() const;

  void OnClickClearLog() { Log("", true); }
  void OnClickInfo();

  void OnClickLogin();
  void onClickHasAuthenticated();
  void OnClickLeadboard();
  void OnClickFacebookLogin();
  void refreshFbBtnText();

  void OnClickBuy();
  void OnClickRestore();
  void onIapProductUpdated();

  void OnClickRateURL();
  void OnClickRateInGame();
  void OnClickShare();
  void OnClickSharePhoto();
  void OnClickEmail();

  void OnClickShowBanner();
  void OnClickHideBanner();
  void OnClickInterstitial();
  void OnClickRewardsVideo();
  void OnADWasClicked() { Log("全屏广告被点击!"); }
  void OnBannerWasClicked() { Log("Banner广告被点击!"); }
  void OnDidHideAd() { Log("广告关闭!"); }
  void OnDidShowAd() { Log("广告展示!"); }
  void onDidCompleteAdRewards() { Log("广告获取奖励成功!"); }
  void onDidCompleteAdRewardsFailed() { Log("广告获取奖励失败!"); }

  Child<Canvas> ccCanvas_Canvas{this, "Canvas"};
  Child<InputField> ccAdsTag_InputField{this, "AdsTag"};
  Child<InputField> ccIapIDInput_InputField{this, "IapIDInput"};
  Child<Text> ccfacebookLoginText_Text{this, "facebookLoginText"};
  Child<RawImage> cctempImage_RawImage{this, "tempImage"};
  Child<> cclogContent{this, "logContent"};
  Child<Text> cclogText_Text{this, "logText"};
};

}  // namespace jv
