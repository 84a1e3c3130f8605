#pragma once

#include "engine/scene/Child.h"
#include "framework/ui/PopupPanel.h"

namespace jv {

class CustomButton;
class NotEnoughPanel;
class Text;

// The popup that says that a price is too high, and offers the way to the labour panel. It fills and shows
// itself before its first frame.
class NotEnoughJadePanel : public PopupPanel {
 public:
  // Going to work closes the asking panel too.
  static NotEnoughJadePanel& ShowPanel(Node& parent, PopupPanel& asking);

  void OnCreate() override;
  void OnStart() override;

  // Never raised: this popup sells nothing.
  Event<bool, NotEnoughPanel&> pruchaseCallback;

 private:
  void OnClickGotoWork();
  void OnClickClose() { Hide(nullptr, true); }

  Ref<PopupPanel> panel;

  Child<Text> cctitle_Text{this, "title"};
  Child<CustomButton> ccgoto_CustomButton{this, "goto"};
  Child<Text> ccgotoText_Text{this, "gotoText"};
  Child<CustomButton> ccclose_CustomButton{this, "close"};
};

}  // namespace jv
