#pragma once

#include "engine/scene/Child.h"
#include "framework/ui/PopupPanel.h"

namespace jv {

class Text;

// The menu under the village's home button. It closes itself and opens the daily sign-in, the store or the
// settings in its place. Its social-login button and its three developer buttons are hidden at creation.
class HomePanel : public PopupPanel {
 public:
  static HomePanel& ShowPanel(Node& parent, Callback onClose = nullptr);

  void OnCreate() override;
  void Show(Callback callBack, float delayTime) override;

 private:
  void OnClickButton(Node& button);
  void OnClickTestBtn(Node& button);

  // The first press on a main button locks them all.
  bool canClickBtn = true;

  Child<Text> ccuserName_Text{this, "userName"};
  Child<> cccanSign{this, "canSign"};
  Child<> ccfacebookBtn{this, "facebookBtn"};
};

}  // namespace jv
