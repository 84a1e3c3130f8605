#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Child.h"

namespace jv {

class Image;
class Text;

// The labour panel's start button. It acts when it is pressed, not when it is released. Holding it switches
// auto-spin on, and the next press switches that off again. A template may set the tuning fields.
class StartButton : public Component {
 public:
  void Read(ComponentFields& fields) override;
  void OnCreate() override;

  // Whether auto-spin is on.
  bool continueMove() const { return mContinueMove; }
  // Switches auto-spin off, and gives up a hold that would switch it on.
  void EndAutoSpin();
  void ShowManualLook();
  void ShowAutoLook();

  // Raised at every press.
  Event<> onPress;
  // Raised when the hold time is reached, just before auto-spin comes on.
  Event<> onHeld;

 private:
  void OnStartTouchBegin();
  void OnStartTouchEnd();
  void NeedContinueMove();
  void StartBtnFullEffectPlay(bool on);
  void PopLabel();
  void ResetStartButtonText(bool manual);
  void SetSprite(const char* sprite);

  // A hold waits `interTime`, and then drains the overlay for `durationStartBtn`.
  float durationStartBtn = 1.2f;
  float interTime = 0.5f;
  // Of the texts and their outlines, without and with auto-spin. Each outline keeps its text apart from the
  // other look's face, which a hold shows around it as it fills.
  Color originColor = Color::FromBytes(244, 228, 228);
  Color currentColor = Color::FromBytes(191, 60, 48);
  Color originOutline = Color::FromBytes(122, 31, 26);
  Color currentOutline = Color::FromBytes(249, 239, 216);

  bool mContinueMove = false;
  Child<Text> startTex{this, "@10001"};
  Child<Text> hintTex{this, "@10003"};
  Child<Image> ccstartBtnFull_Image{this, "startBtnFull"};
};

}  // namespace jv
