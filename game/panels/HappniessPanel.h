#pragma once

#include "engine/scene/Child.h"
#include "framework/ui/PopupPanel.h"

namespace jv {

class CustomButton;

// The popup that explains happiness. The village's bottom menu is away while it is open.
class HappniessPanel : public PopupPanel {
 public:
  static HappniessPanel& ShowPanel(Node& parent);

  void OnCreate() override;
  void Close() override;

 private:
  void OnClickCloseBtn() { Hide(nullptr, true); }

  Child<CustomButton> ccclose_CustomButton{this, "close"};
};

}  // namespace jv
