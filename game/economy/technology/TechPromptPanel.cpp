/*
 * Shows a popup with localised text and a close button, which hides it and asks for its
 * destruction. All the setup is in OnCreate, so callers need only ShowPanel and have no state to
 * pass in.
 */
#include "game/economy/technology/TechPromptPanel.h"

#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"
#include "game/core/GameManager.h"
#include "game/core/ui/PressColors.h"

namespace jv {
namespace {

constexpr int kEnglishTextSize = 36;

}  // namespace

TechPromptPanel& TechPromptPanel::ShowPanel(Node& parent) {
  return Create<TechPromptPanel>("TechPromptPanel", parent);
}

void TechPromptPanel::OnCreate() {
  PopupPanel::OnCreate();
  AtTextLocalization(node());
  GameManager::SetTextSizeByEnglish(*cc8102_Text, kEnglishTextSize);
  Show(nullptr, kShowDelay);
  ccclose_CustomButton->onClick.Add(this, &TechPromptPanel::OnClickClose);
  BindPressColors(*ccclose_CustomButton);
}

}  // namespace jv
