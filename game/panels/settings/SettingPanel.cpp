/*
 * Connects two switches to the sound settings. The switches hold "on" while Sound2D holds "muted",
 * so the value is negated each time it crosses between them. A toggle travels from the
 * FunctionSwitch to OnClickVoice or OnClickBGM, which sets the mute flag and then saves the
 * preferences.
 */
#include "game/panels/settings/SettingPanel.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "framework/audio/Sound2D.h"
#include "framework/ui/CustomButton.h"
#include "game/core/GameManager.h"
#include "game/core/ui/PressColors.h"

namespace jv {

SettingPanel& SettingPanel::ShowPanel(Node& parent, Callback onclose) {
  auto& panel = Create<SettingPanel>("SettingPanel", parent);
  panel.onClose.Add(panel, std::move(onclose));
  return panel;
}

void SettingPanel::OnCreate() {
  PopupPanel::OnCreate();
  AtTextLocalization(node());
  // The close button is bound outside the loop because it gets no press colours.
  ccclose_CustomButton->onClickName.Add(this, &SettingPanel::OnClickBtn);
  for (CustomButton* button : {&*ccrestore_CustomButton, &*ccnotice_CustomButton}) {
    button->onClickName.Add(this, &SettingPanel::OnClickBtn);
    BindPressColors(*button);
  }

  auto& voice = ccvoice->AddComponent<FunctionSwitch>();
  auto& music = ccbgMusic->AddComponent<FunctionSwitch>();
  voice.onClick.Add(this, &SettingPanel::OnClickVoice);
  music.onClick.Add(this, &SettingPanel::OnClickBGM);
  // The handlers are already bound here, but SetIsOpened does not raise onClick, so opening the
  // panel writes no preference back.
  music.SetIsOpened(!Sound2D::IsBackgroundMute());
  voice.SetIsOpened(!Sound2D::IsSoundEffectMute());

  ccversionTex_Text->SetText(GameManager::GetText("@2008", Settings::Get().version));
  Show(nullptr, kShowDelay);
}

void SettingPanel::OnClickBtn(Node& button) {
  if (button.name.starts_with("close")) {
    Hide(nullptr, true);
  } else if (button.name.starts_with("restore")) {
    GameManager::Restore();
  }
}

void SettingPanel::OnClickVoice(bool isOn) {
  Sound2D::SetIsSoundEffectMute(!isOn);
  Preferences::Save();
}

void SettingPanel::OnClickBGM(bool isOn) {
  Sound2D::SetIsBackgroundMute(!isOn);
  Preferences::Save();
}

}  // namespace jv
