/*
 * Turns touches on the track into a state: pressing and releasing only change the looks, while a
 * click flips the state, redraws the switch and then raises onClick. SetIsOpened raises nothing
 * itself, so an owner can set the first state without its own handler being called.
 */
#include "game/panels/settings/FunctionSwitch.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UGUIAtlas.h"
#include "framework/ui/UGUIEvent.h"
#include "game/core/GameApplication.h"
#include "game/core/GameManager.h"
#include "game/core/ui/PressColors.h"

namespace jv {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void FunctionSwitch::OnCreate() {
  auto& pointer = mSwitchBackground->node().AddComponent<UGUIEvent>();
  pointer.onPointerDown.Add(this, &FunctionSwitch::OnTouchSwitchBegin);
  pointer.onPointerUp.Add(this, &FunctionSwitch::OnTouchSwitchEnd);
  pointer.onClick.Add(this, &FunctionSwitch::OnClickSwitch);
}

void FunctionSwitch::SetIsOpened(bool opened) {
  mIsOpened = opened;
  // A fade from an earlier toggle may still be running; left alive, it would compete with the new
  // one for the dot's alpha.
  Tweens::Kill(*mDot);
  Tweens::Fade(*mDot, opened ? 1 : 0, kFadeSeconds);
  text->SetText(GameManager::GetText(opened ? "@2004" : "@2005"));
}

void FunctionSwitch::OnTouchSwitchBegin(const PointerEvent& /*event*/) {
  mSwitchBackground->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::game, "set_sound_base1"));
  OnTouchBeginButton(*text);
}

void FunctionSwitch::OnTouchSwitchEnd(const PointerEvent& /*event*/) {
  mSwitchBackground->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::game, "set_sound_base"));
  OnTouchEndButton(*text);
}

void FunctionSwitch::OnClickSwitch(const PointerEvent& /*event*/) {
  // The state changes before the event, so a handler that reads isOpened() finds the same value
  // that it was passed.
  SetIsOpened(!mIsOpened);
  onClick(mIsOpened);
  GameApplication::Instance().TapticImpact(KwApplication::TapticImpactType::Medium);
}

}  // namespace jv
