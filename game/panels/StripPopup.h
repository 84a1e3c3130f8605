#pragma once

#include "engine/scene/Child.h"
#include "framework/ui/PopupPanel.h"

namespace jv {

class TokenUI;

// A popup that hands out jade and food. While it is open, its own strip "TokenUI" stands in for the village's
// resource bar, which is dimmed and has no food counter.
class StripPopup : public PopupPanel {
 public:
  void Show(Callback callBack, float delayTime) override;
  void Hide(Callback callback, bool isAutoDestroy) override;

 private:
  Child<TokenUI> ccTokenUI_TokenUI{this, "TokenUI"};
};

}  // namespace jv
