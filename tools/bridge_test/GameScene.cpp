/*
 * Connects a board of buttons to the application facade and writes requests and answers to an
 * on-screen log. Open starts the application and loads the scene; OnCreate then binds the buttons
 * and subscribes to the facade's events. A tap runs a handler that reads the input fields it needs
 * and calls the facade, and answers come back through completions or events. These all end in Log,
 * which also resizes and scrolls the view. Completions are wrapped in WhileAlive, so one that
 * arrives after the scene is gone does nothing.
 */
#include "tools/bridge_test/GameScene.h"

#include <fmt/core.h>

#include "engine/host/Device.h"
#include "engine/host/Social.h"
#include "engine/host/SystemLanguage.h"
#include "engine/scene/ComponentType.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/KwUtils.h"
#include "game/core/GameApplication.h"
#include "game/core/config/LocalizedTexts.h"

namespace jv {
namespace {

const ComponentType<GameScene> kType("GameScene");

constexpr float kLogPadding = 24;
constexpr int kSnapshotSide = 512;

KwApplication& App() { return GameApplication::Instance(); }

// fmt would print a bool in lower case, while the log's lines use capitals.
std::string TextOf(bool value) { return value ? "True" : "False"; }

// "[tag]" after the gap; nothing for no tag.
std::string Bracketed(const std::string& tag, const char* gap = "") {
  // The gap belongs to the tag and vanishes with it: "shop" with a gap of one space gives "
  // [shop]", and an empty tag gives "".
  return tag.empty() ? "" : fmt::format("{}[{}]", gap, tag);
}

}  // namespace

void GameScene::Open() {
  // First, because its start-up chooses the string table that the scene reads.
  App();
  World::LoadScene("GameScene");
}

// The order matters: the buttons and events are connected before the Facebook label is refreshed,
// so they work even where that call ends the creation. The first product listing comes after it
// and is then skipped.
void GameScene::OnCreate() {
  SceneBase::OnCreate();
  AtTextLocalization(node());
  Bind("Login", &GameScene::OnClickLogin);
  Bind("ClearLog", &GameScene::OnClickClearLog);
  Bind("Buy", &GameScene::OnClickBuy);
  Bind("Restore", &GameScene::OnClickRestore);
  Bind("Leadboard", &GameScene::OnClickLeadboard);
  Bind("RateURL", &GameScene::OnClickRateURL);
  Bind("RateInGame", &GameScene::OnClickRateInGame);
  Bind("Share", &GameScene::OnClickShare);
  Bind("SharePhoto", &GameScene::OnClickSharePhoto);
  Bind("Email", &GameScene::OnClickEmail);
  Bind("authenticated", &GameScene::onClickHasAuthenticated);
  Bind("Info", &GameScene::OnClickInfo);

  // These events are separate from the completions given to the show calls, so one advert can
  // write lines through both.
  App().onADWasClicked.Add(this, &GameScene::OnADWasClicked);
  App().onBannerWasClicked.Add(this, &GameScene::OnBannerWasClicked);
  App().onDidHideAd.Add(this, &GameScene::OnDidHideAd);
  App().onDidShowAd.Add(this, &GameScene::OnDidShowAd);
  App().onDidCompleteAdRewards.Add(this, &GameScene::onDidCompleteAdRewards);
  App().onDidCompleteAdRewardsFailed.Add(this, &GameScene::onDidCompleteAdRewardsFailed);
  App().onIapProductUpdated.Add(this, &GameScene::onIapProductUpdated);

  Bind("ShowBanner", &GameScene::OnClickShowBanner);
  Bind("HideBanner", &GameScene::OnClickHideBanner);
  Bind("ShowInterstitial", &GameScene::OnClickInterstitial);
  Bind("ShowRewardsVideo", &GameScene::OnClickRewardsVideo);
  Bind("facebookLogin", &GameScene::OnClickFacebookLogin);
  // Android has no Facebook state, so there the creation ends at this call.
  refreshFbBtnText();
  // Lists the products known by now; later changes come through the event.
  onIapProductUpdated();
}

void GameScene::Bind(const char* button, void (GameScene::*handler)()) {
  Child<CustomButton>(this, button)->onClick.Add(this, handler);
}

// Appends a line and scrolls to the end. With clear set, the text is emptied and the given line is
// ignored.
void GameScene::Log(const std::string& log, bool clear) {
  Text& text = *cclogText_Text;
  if (clear) {
    text.SetText("");
  } else {
    // The first line gets no newline before it, so logging "" into an empty log leaves it empty.
    text.SetText(text.text().empty() ? log : text.text() + "\n" + log);
  }
  Transform& content = cclogContent->transform;
  // Measured after the text is set, since the height depends on it. A text of 776 gives a content
  // of 800; in a view of 500 the offset becomes 300, which shows the end. Content shorter than the
  // view would give a negative offset, so it is held at 0.
  content.sizeDelta.y = text.preferredHeight() + kLogPadding;
  const float viewHeight = cclogContent->parent()->transform.rect().size().y;
  content.anchoredPosition.y = std::max(0.0f, content.sizeDelta.y - viewHeight);
}

std::shared_ptr<Texture> GameScene::Snapshot() const {
  return KwUtils::Snapshoot(ccCanvas_Canvas->worldCamera(), kSnapshotSide, kSnapshotSide);
}

void GameScene::OnClickInfo() {
  Log(
      fmt::format("===========INFO==========\ndeviceUniqueIdentifier:{}\nsystemLanguage:{}\n"
                  "operatingSystem:{}\ndeviceModel:{}\nidentifier:{}\nversion:{}\n",
                  Device::UniqueIdentifier(), SystemLanguage::name(), Device::OperatingSystem(),
                  Device::Model(), Settings::Get().applicationId, Settings::Get().version));
}

void GameScene::OnClickLogin() {
  Log("Login...");
  Social::Authenticate(WhileAlive([this](bool success) {
    Log("Login=> Successed:" + TextOf(success));
    // After a failure the picture stays as it was.
    if (!success) return;
    const Social::User user = Social::LocalUser();
    Log(fmt::format("Login => id:{} userName:{}", user.id, user.userName));
    cctempImage_RawImage->texture = user.image;
  }));
}

void GameScene::onClickHasAuthenticated() { Log("authenticated: " + TextOf(Social::authenticated())); }

void GameScene::OnClickLeadboard() { App().ShowLeaderboard(); }

void GameScene::OnClickFacebookLogin() {
  // One button serves both directions. Logging out has no completion, so the label is refreshed
  // right here.
  if (App().FacebookHasAuthorized()) {
    App().FacebookLogout();
    refreshFbBtnText();
    return;
  }
  App().FacebookLogin(WhileAlive([this](bool success, const std::string& userId) {
    // The label is read from the application's state, not from the success flag, so a failed login
    // leaves it matching the real state.
    refreshFbBtnText();
    Log(success ? "FB登录成功!  UserID:" + userId : "FB登录失败！");
  }));
}

void GameScene::refreshFbBtnText() {
  // The state is queried before SetText runs, so where the query faults the label keeps its old
  // text.
  ccfacebookLoginText_Text->SetText(App().FacebookHasAuthorized() ? "FB登出" : "FB登录");
}

void GameScene::OnClickBuy() {
  const std::string product = ccIapIDInput_InputField->text();
  Log("Purchase=> " + product);
  const auto answered = [this](bool success, const std::string& id, const std::string& receipt) {
    // Prints the identifier from the answer, which need not be the one typed.
    Log(fmt::format("Purchase=> successed:{}  id:{} receipt:{}", TextOf(success), id, receipt));
  };
  App().IapBuy(product, WhileAlive(answered));
}

void GameScene::OnClickRestore() {
  Log("Restore...");
  App().IapRestore(WhileAlive([this](const KwApplication::OptionalTexts& ids, const auto& /*receipts*/) {
    // The list may be absent; then, as with an empty list, just the closing line is written.
    if (ids) {
      for (const std::string& id : *ids) Log("Restore => id:" + id);
    }
    Log("Restored!!! ");
  }));
}

void GameScene::onIapProductUpdated() {
  Log("============IAP 商品更新==========");
  for (const auto& [id, product] : App().IapProdcutsMap()) {
    Log("productId: " + product->productId());
    Log("price: " + product->price());
    Log("title: " + product->title());
    Log("description: " + product->description());
    // The empty entry leaves a blank line after each product.
    Log("");
  }
}

void GameScene::OnClickRateURL() { App().RateByUrl(); }

void GameScene::OnClickRateInGame() { App().RateInGame(); }

// The temporary pointer holds the picture until the end of the statement, so it outlives the call.
void GameScene::OnClickShare() { App().Share("分享标题", *Snapshot()); }

void GameScene::OnClickSharePhoto() { App().Share(*Snapshot()); }

void GameScene::OnClickEmail() { App().SendEmail("测试", "someone@example.com", "测试邮件【内容】"); }

void GameScene::OnClickShowBanner() {
  const std::string tag = ccAdsTag_InputField->text();
  Log(tag.empty() ? "展示Banner" : "展示Banner Tag:" + tag);
  // Without a tag the shorter overload is used, which leaves the choice of tag to the application.
  if (tag.empty()) {
    App().ShowBanner(false);
  } else {
    App().ShowBanner(false, tag);
  }
}

void GameScene::OnClickHideBanner() {
  // The call comes before the log line, so a platform fault leaves no claim that the banner was
  // hidden.
  App().HideBanner();
  Log("隐藏Banner");
}

void GameScene::OnClickInterstitial() {
  const std::string tag = ccAdsTag_InputField->text();
  // Just an empty field means no tag; a single space is passed on as one.
  if (!(tag.empty() ? App().IsInterstitialAdAvailable() : App().IsInterstitialAdAvailableForTag(tag))) {
    Log("插屏" + Bracketed(tag) + "未加载成功!");
    return;
  }
  Log("插屏" + Bracketed(tag, " ") + "加载成功!开始播放");
  // The tag is captured by value, so the closing line names the one the advert began with, even if
  // the field has been edited since.
  const auto completed = WhileAlive([this, tag] { Log("插屏" + Bracketed(tag) + "播放完毕!"); });
  if (tag.empty()) {
    App().ShowInterstitialAd(completed);
  } else {
    App().ShowInterstitialAdForTag(tag, completed);
  }
}

void GameScene::OnClickRewardsVideo() {
  const std::string tag = ccAdsTag_InputField->text();
  if (!(tag.empty() ? App().IsIncentivizedAdAvailable() : App().IsIncentivizedAdAvailableForTag(tag))) {
    Log("激励视频" + Bracketed(tag) + "未加载成功!");
    return;
  }
  Log("激励视频" + Bracketed(tag, " ") + "加载成功!开始播放");
  const auto completed = WhileAlive([this, tag](bool rewarded) {
    Log("激励视频" + Bracketed(tag) + "播放完毕!  奖励结果:" + TextOf(rewarded));
  });
  // Branches as the availability check did, so the advert shown is of the kind that was asked
  // about.
  if (tag.empty()) {
    App().ShowIncentivizedAd(completed);
  } else {
    App().ShowIncentivizedAdForTag(tag, completed);
  }
}

}  // namespace jv
