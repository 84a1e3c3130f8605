#pragma once

#include "engine/scene/Child.h"
#include "framework/ui/PopupPanel.h"

namespace jv {

class CustomButton;
class Text;

// Tells the player that a technology is locked until those before it are studied.
class TechPromptPanel : public PopupPanel {
 public:
  static TechPromptPanel& ShowPanel(Node& parent);

  void OnCreate() override;

 private:
  void OnClickClose() { Hide(nullptr, true); }

  Child<Text> cc8102_Text{this, "@8102"};
  Child<CustomButton> ccclose_CustomButton{this, "close"};
};

}  // namespace jv
