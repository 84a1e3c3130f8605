#pragma once

#include <string>

#include "engine/input/PointerEvent.h"
#include "framework/timing/Callbacks.h"

namespace jv {

class CanvasGroup;
class Image;

// The button of every panel. It is touched from a press until the release, except while the pointer is
// dragged off it, and a release while it is touched is a click. A touched button shows the sprite of the game
// atlas that is named like the one it started with plus "1", or dims if there is none. Reads the field
// `NeedClickUpSound`.
class CustomButton : public Component, public PointerHandler, public DragHandler {
 public:
  enum class Haptic { Light, Medium };
  // The hook for the game's haptics: light for a touch, medium for a click.
  static inline Event<Haptic> onHaptic;

  // All but the first are given the button's node. `onClickName` comes right after `onClick`.
  ED_Void onClick;
  ED_Void_Go onClickName;
  ED_Void_Go onTouchBegin;
  ED_Void_Go onTouchEnd;
  bool NeedClickUpSound = true;

  void Read(ComponentFields& fields) override;
  void OnEnable() override { Untouch(); }
  void OnStart() override;
  void OnPointerDown(const PointerEvent& /*event*/) override { Touch(); }
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  static bool IsInButton(const PointerEvent& event);
  void Touch();
  void Untouch();
  void ShowTouched(bool touched);

  Ref<CanvasGroup> mCanvasGroup;
  Ref<Image> mIcon;
  std::string iconName;
  std::string selectedIconName;
  bool isChangeIcon = false;
  bool mTouched = false;
};

}  // namespace jv
