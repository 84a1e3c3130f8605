#pragma once

#include "engine/scene/Child.h"

namespace jv {

class Image;
class Text;
struct PointerEvent;

// An on/off switch of the settings popup: the track "switchBg", which takes the touch, a "dot" that is lit
// while it is on, and the label "text".
class FunctionSwitch : public Component {
 public:
  // Raised with the new state after the player has toggled it.
  Event<bool> onClick;

  void OnCreate() override;

  bool isOpened() const { return mIsOpened; }
  void SetIsOpened(bool opened);

 private:
  void OnTouchSwitchBegin(const PointerEvent& event);
  void OnTouchSwitchEnd(const PointerEvent& event);
  void OnClickSwitch(const PointerEvent& event);

  bool mIsOpened = false;
  Child<Image> mSwitchBackground{this, "switchBg"};
  Child<Image> mDot{this, "dot"};
  Child<Text> text{this, "text"};
};

}  // namespace jv
