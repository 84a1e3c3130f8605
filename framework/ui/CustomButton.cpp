/*
 * Turns presses, drags and releases into one touched state and shows it by a sprite or by alpha.
 * Touch and Untouch are the gates to that state: both return early when nothing would change, so a
 * drag may call them on every move and the begin and end events still come in pairs. OnStart
 * settles which of the two looks ShowTouched uses.
 */
#include "framework/ui/CustomButton.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Faults.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/ui/UGUIAtlas.h"

namespace jv {
namespace {

const ComponentType<CustomButton> kType("CustomButton");

constexpr const char* kClickSound = "2001";
constexpr float kDimmedAlpha = 0.3f;
constexpr float kDimSeconds = 0.1f;

SpritePtr GameSprite(const std::string& name) {
  return UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::game, name);
}

}  // namespace

void CustomButton::Read(ComponentFields& fields) { fields.Read("NeedClickUpSound", NeedClickUpSound); }

void CustomButton::OnStart() {
  mCanvasGroup = node().GetOrAddComponent<CanvasGroup>();
  mIcon = node().GetComponent<Image>();
  if (!mIcon || !mIcon->sprite()) return;
  iconName = mIcon->sprite()->name;
  selectedIconName = iconName + "1";
  // Both sprites must be in the atlas: an icon "buy" also needs "buy1", or the button dims
  // instead.
  isChangeIcon = GameSprite(iconName) && GameSprite(selectedIconName);
}

void CustomButton::OnPointerUp(const PointerEvent& event) {
  if (mTouched && !event.cancelled) {
    // Guarded here, or a handler that throws would leave the button pressed.
    Faults::Guard(this, [this] {
      onClick();
      onClickName(node());
    });
    if (NeedClickUpSound) SampleSound2D::PlayEffect(kClickSound);
    onHaptic(Haptic::Medium);
  }
  // Also reached by a cancelled release, which ends the touch without a click.
  Untouch();
}

void CustomButton::OnDrag(const PointerEvent& event) { IsInButton(event) ? Touch() : Untouch(); }

bool CustomButton::IsInButton(const PointerEvent& event) {
  return event.hovered && event.pressed && event.hovered->IsWithin(*event.pressed);
}

void CustomButton::Touch() {
  if (mTouched) return;
  mTouched = true;
  ShowTouched(true);
  onTouchBegin(node());
  onHaptic(Haptic::Light);
}

void CustomButton::Untouch() {
  if (!mTouched) return;
  mTouched = false;
  ShowTouched(false);
  onTouchEnd(node());
}

void CustomButton::ShowTouched(bool touched) {
  if (isChangeIcon) {
    mIcon->SetSprite(GameSprite(touched ? selectedIconName : iconName));
  } else if (mCanvasGroup) {
    // A quick release would otherwise leave the fade down and the fade up working on the same
    // alpha.
    Tweens::Kill(mCanvasGroup);
    Tweens::Fade(*mCanvasGroup, touched ? kDimmedAlpha : 1, kDimSeconds).SetEase(Ease::Linear).SetUnscaled();
  }
}

}  // namespace jv
