/*
 * Swaps two resource displays around the life of a popup: Show hides the shared TokenBox at once
 * and brings in the popup's own strip when the base class calls back, and Hide reverses both.
 */
#include "game/panels/StripPopup.h"

#include "game/core/TokenBox.h"
#include "game/core/TokenUI.h"

namespace jv {

void StripPopup::Show(Callback callBack, float delayTime) {
  if (isClosing()) return;
  if (TokenBox::instance) TokenBox::instance->Hide();
  const auto shown = [this, callBack = std::move(callBack)] {
    ccTokenUI_TokenUI->ShowOrHide(true, true);
    if (callBack) callBack();
  };
  PopupPanel::Show(shown, delayTime);
}

void StripPopup::Hide(Callback callback, bool isAutoDestroy) {
  // A repeated Hide is dropped together with its callback.
  if (isClosing()) return;
  PopupPanel::Hide(std::move(callback), isAutoDestroy);
  ccTokenUI_TokenUI->ShowOrHide(false, true);
  if (TokenBox::instance) TokenBox::instance->Show();
}

}  // namespace jv
