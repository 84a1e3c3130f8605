#pragma once

#include "engine/scene/Child.h"
#include "framework/ui/PopupPanel.h"
#include "game/core/ui/OpenSlidingPanel.h"

namespace jv {

class CanvasGroup;

// The base of the labour, building and technology panels, whose body slides in from below the screen while
// the "TokenUI" strip and the close button fade in after it. A tap on the background never closes one.
class SlidingPanel : public PopupPanel {
 public:
  // An override calls this first. It puts the body below the screen.
  void OnCreate() override;

  // Calls back when the body has arrived.
  void Show(Callback callBack, float delayTime) override;
  // Ends a slide-in that is under way, without its callback. When the body has left it calls back, and then
  // closes if `isAutoDestroy` is set; otherwise the panel stays, taking no taps, until it has slid in again.
  void Hide(Callback callback, bool isAutoDestroy) override;
  // Fades the strip and the close button in or out.
  void ShowUI(bool isShow);

 protected:
  // The names of the node that slides and of the close button's.
  explicit SlidingPanel(const char* body = "contain", const char* closeButton = "close");

  // Like Create, but opens nothing and answers none while another sliding panel is open.
  template <class Panel>
  static Panel* Open(const std::string& name, Node& parent) {
    return OpenSlidingPanel::IsAny() ? nullptr : &Create<Panel>(name, parent);
  }

 private:
  Child<> mBody;
  Child<Image> mCloseImage;
  Child<CanvasGroup> mStrip{this, "TokenUI"};
};

}  // namespace jv
