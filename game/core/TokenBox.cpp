/*
 * Shows the jade and happiness counts in a bar and opens the store or the happiness popup when a
 * counter is tapped. Create builds the bar from its prefab; OnCreate then subscribes to the count
 * events and to the event that locks the counters, and wires both buttons to the same handlers.
 * Those handlers tell the counters apart by the name of the node.
 */
#include "game/core/TokenBox.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UGUIAtlas.h"
#include "framework/util/KwUtils.h"
#include "game/core/GameManager.h"
#include "game/core/MainScene.h"
#include "game/panels/HappniessPanel.h"
#include "game/panels/store/StorePanel.h"

namespace jv {
namespace {

constexpr float kFadeSeconds = 0.15f;

// The prefix decides: "jadeBg" is jade, and any other name, such as "happinessBg", counts as
// happiness.
bool IsJade(const Node& button) { return button.name.starts_with("jade"); }

}  // namespace

TokenBox& TokenBox::Create(Node& parent, MainScene& mainScene) {
  auto& bar = KwUtils::Instantiate("UI/Prefabs/TokenBox", parent).AddComponent<TokenBox>();
  // Set only once AddComponent has returned, so OnCreate must not rely on it. The click handler
  // needs it to find the popup layer.
  bar.mainScene = mainScene;
  return bar;
}

void TokenBox::OnCreate() {
  instance = this;
  GameManager::onJadeChanged.Add(this, &TokenBox::OnJadeChanged);
  GameManager::onHappinessChanged.Add(this, &TokenBox::OnHappinessChanged);
  PopupPanel::onResourceBarCanClick.Add(this, &TokenBox::SetCanClick);
  // The events report changes, so the handlers are called once by hand to show the counts that the
  // player already has.
  OnJadeChanged(GameManager::jade());
  OnHappinessChanged(GameManager::happiness());
  // Starts invisible, so that the Show at the end has something to fade in from.
  node().RequireComponent<CanvasGroup>().SetAlpha(0);
  for (Node* counter : {&*ccjadeBg, &*cchappinessBg}) {
    auto& button = counter->AddComponent<CustomButton>();
    button.onClickName.Add(this, &TokenBox::OnClickButton);
    button.onTouchBegin.Add(this, &TokenBox::OnTouchBeginBtn);
    button.onTouchEnd.Add(this, &TokenBox::OnTouchEndBtn);
  }
  Show();
}

void TokenBox::SetCanClick(bool value) {
  canClick = value;
  // The lock works on the images that receive the hits; the buttons and their handlers stay as
  // they are.
  ccjadeBg->RequireComponent<Image>().SetTakesHits(value);
  cchappinessBg->RequireComponent<Image>().SetTakesHits(value);
}

void TokenBox::FadeTo(float alpha) {
  auto& group = node().RequireComponent<CanvasGroup>();
  // Without this, a Hide soon after a Show would leave two fades pulling the same alpha in
  // opposite directions.
  Tweens::Kill(group);
  Tweens::Fade(group, alpha, kFadeSeconds).SetEase(Ease::Linear);
}

void TokenBox::OnJadeChanged(int count) { ccjadeCount_Text->SetText(GameManager::KM(count)); }

void TokenBox::OnHappinessChanged(int count) { cchappinessCount_Text->SetText(GameManager::KM(count)); }

void TokenBox::OnClickButton(Node& button) {
  Node& layer = *mainScene->ccPopupLayerTransform;
  if (IsJade(button)) {
    StorePanel::ShowPanel(layer);
  } else {
    HappniessPanel::ShowPanel(layer);
  }
}

void TokenBox::ShowSign(const Node& button, bool pressed) {
  Image& sign = IsJade(button) ? *ccjadeAdd_Image : *cchappinessAdd_Image;
  const std::string atRest = IsJade(button) ? "home_coin_add" : "home_love_question";
  // The pressed sprite has the resting name plus "1": "home_coin_add" becomes "home_coin_add1".
  sign.SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::game, pressed ? atRest + "1" : atRest));
}

}  // namespace jv
