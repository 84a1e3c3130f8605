/*
 * Raises the event that hides the main scene's controls before the popup is created and the
 * matching show event when it closes, so the two calls have to stay paired.
 */
#include "game/panels/HappniessPanel.h"

#include "engine/ui/Text.h"
#include "framework/timing/EventManager.h"
#include "framework/ui/CustomButton.h"
#include "game/core/GameManager.h"
#include "game/core/ui/MainSceneEvents.h"

namespace jv {
namespace {

constexpr int kEnglishTextSize = 23;

}  // namespace

HappniessPanel& HappniessPanel::ShowPanel(Node& parent) {
  EventManager::Instance()->InvokEvent(kHideMainSceneOperation);
  return Create<HappniessPanel>("HappniessPanel", parent);
}

void HappniessPanel::OnCreate() {
  PopupPanel::OnCreate();
  AtTextLocalization(node());
  // The loop reads back and rewrites whatever text the paragraphs hold at this point, so it has to
  // come after the localization pass.
  for (const char* key : {"@6003", "@6005"}) {
    Text& paragraph = *Child<Text>(this, key);
    paragraph.SetText(UnescapeText(paragraph.text()));
    GameManager::SetTextSizeByEnglish(paragraph, kEnglishTextSize);
  }
  ccclose_CustomButton->onClick.Add(this, &HappniessPanel::OnClickCloseBtn);
  Show(nullptr, kShowDelay);
}

void HappniessPanel::Close() {
  PopupPanel::Close();
  EventManager::Instance()->InvokEvent(kShowMainSceneOperation);
}

}  // namespace jv
