/*
 * Tells the player that jade is short and leads on to the labour panel. One press closes this
 * popup and the panel that asked for it, and the labour panel opens from the asking panel's Hide
 * callback.
 */
#include "game/panels/NotEnoughJadePanel.h"

#include "engine/ui/Text.h"
#include "framework/timing/EventManager.h"
#include "framework/ui/CustomButton.h"
#include "game/core/GameManager.h"
#include "game/core/MainScene.h"
#include "game/core/ui/MainSceneEvents.h"
#include "game/core/ui/PressColors.h"
#include "game/economy/labour/WorkPanel.h"

namespace jv {
namespace {

constexpr int kEnglishTitleSize = 31;

void OpenLabour() {
  // The hide event is raised only if the labour panel did open; otherwise the main scene keeps its
  // controls.
  if (!WorkPanel::ShowPanel(*GameManager::mainScene->ccPopupLayerTransform)) return;
  EventManager::Instance()->InvokEvent(kHideMainSceneOperation);
}

}  // namespace

NotEnoughJadePanel& NotEnoughJadePanel::ShowPanel(Node& parent, PopupPanel& asking) {
  auto& popup = Create<NotEnoughJadePanel>("NotEnoughJadePanel", parent);
  popup.panel = asking;
  return popup;
}

void NotEnoughJadePanel::OnCreate() {
  PopupPanel::OnCreate();
  ccgoto_CustomButton->onClick.Add(this, &NotEnoughJadePanel::OnClickGotoWork);
  BindPressColors(*ccgoto_CustomButton);
  ccclose_CustomButton->onClick.Add(this, &NotEnoughJadePanel::OnClickClose);
}

void NotEnoughJadePanel::OnStart() {
  cctitle_Text->SetText(GameManager::GetText("@3001"));
  ccgotoText_Text->SetText(GameManager::GetText("@3005"));
  GameManager::SetTextSizeByEnglish(*cctitle_Text, kEnglishTitleSize);
  Show(nullptr, kShowDelay);
}

void NotEnoughJadePanel::OnClickGotoWork() {
  Hide(nullptr, true);
  // The asking panel may have gone by the time of the press. Then this popup just closes and no
  // labour panel opens.
  if (panel) panel->Hide(OpenLabour, true);
}

}  // namespace jv
