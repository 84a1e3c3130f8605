#pragma once

#include "framework/ui/PopupPanel.h"
#include "game/panels/settings/FunctionSwitch.h"

namespace jv {

class CustomButton;

// The settings popup: switches for the sound effects and the music, which are saved as they are toggled, a
// button that restores purchases, a "notice" button without an action, and the version.
class SettingPanel : public PopupPanel {
 public:
  using FunctionSwitch = jv::FunctionSwitch;

  static SettingPanel& ShowPanel(Node& parent, Callback onclose = nullptr);

  void OnCreate() override;

 private:
  void OnClickBtn(Node& button);
  void OnClickVoice(bool isOn);
  void OnClickBGM(bool isOn);

  Child<> ccvoice{this, "voice"};
  Child<> ccbgMusic{this, "bgMusic"};
  Child<CustomButton> ccclose_CustomButton{this, "close"};
  Child<CustomButton> ccrestore_CustomButton{this, "restore"};
  Child<CustomButton> ccnotice_CustomButton{this, "notice"};
  Child<Text> ccversionTex_Text{this, "versionTex"};
};

}  // namespace jv
