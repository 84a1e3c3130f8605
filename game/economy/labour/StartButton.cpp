/*
 * Tells a press from a hold. A press raises onPress and, if food is left, schedules the switch to
 * auto-spin and starts draining the overlay. A release before the switch cancels both, and one
 * after it leaves auto-spin on; `mContinueMove` carries that difference from the timer to the
 * release.
 */
#include "game/economy/labour/StartButton.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/KwApplication.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/ui/EventTriggerListener.h"
#include "framework/ui/UGUIAtlas.h"
#include "game/core/GameApplication.h"
#include "game/core/GameManager.h"
#include "game/economy/labour/LabourSounds.h"

namespace jv {
namespace {

const ComponentType<StartButton> kType("StartButton");

constexpr const char* kHold = "NeedContinueMove";
constexpr const char* kFillTween = "StartEffect";
constexpr float kPopScale = 1.8f;
constexpr float kPopTime = 0.08f;

}  // namespace

void StartButton::Read(ComponentFields& fields) {
  fields.Read("durationStartBtn", durationStartBtn);
  fields.Read("interTime", interTime);
  fields.Read("originColor", originColor);
  fields.Read("currentColor", currentColor);
  fields.Read("originOutline", originOutline);
  fields.Read("currentOutline", currentOutline);
}

void StartButton::OnCreate() {
  EventTriggerListener& listener = EventTriggerListener::Get(node());
  listener.OnDown.Add(this, [this](Node&, const PointerEvent&) { OnStartTouchBegin(); });
  listener.OnUp.Add(this, [this](Node&, const PointerEvent&) { OnStartTouchEnd(); });
}

void StartButton::OnStartTouchBegin() {
  SampleSound2D::PlayEffect(LabourSounds::kPress);
  // Cleared by the press itself, so the release that follows switches auto-spin off unless the
  // hold runs its full time again.
  mContinueMove = false;
  onPress();
  SetSprite("laozuo_button1");

  // Looked at after onPress, whose listeners may have changed the stock.
  if (GameManager::GetFoodCount() < 1) return;
  // With the defaults, 0.5 s of waiting and 1.2 s of draining: the switch falls due at 1.7 s, as
  // the overlay empties.
  Invoke(kHold, durationStartBtn + interTime, [this] { NeedContinueMove(); });
  StartBtnFullEffectPlay(true);
}

void StartButton::OnStartTouchEnd() {
  if (!mContinueMove) EndAutoSpin();
}

void StartButton::NeedContinueMove() {
  onHeld();
  mContinueMove = true;
  ShowAutoLook();
}

void StartButton::EndAutoSpin() {
  CancelInvoke(kHold);
  mContinueMove = false;
  ShowManualLook();
}

void StartButton::ShowManualLook() {
  StartBtnFullEffectPlay(false);
  SetSprite("laozuo_button");
  ResetStartButtonText(true);
}

void StartButton::ShowAutoLook() {
  SetSprite("laozuo_button1");
  ResetStartButtonText(false);
}

void StartButton::StartBtnFullEffectPlay(bool on) {
  // Ends an earlier drain on both paths; one that ran on after a release would still reach
  // PopLabel.
  Tweens::KillId(kFillTween);
  Image& overlay = *ccstartBtnFull_Image;
  if (!on) {
    overlay.node().SetActive(false);
    overlay.SetFillAmount(1);
    return;
  }
  // The overlay is shown only when the delay is over, so a quick tap does not flash it.
  Tweens::Fill(overlay, 0, durationStartBtn)
      .SetDelay(interTime)
      .SetId(kFillTween)
      .OnStart([&overlay] {
        // A hold during auto-spin comes after a finished one, and would otherwise show nothing filling.
        overlay.SetFillAmount(1);
        overlay.node().SetActive(true);
      })
      .OnComplete([this] { PopLabel(); });
}

// The label is hidden until the tween starts, then shrinks from 1.8 to 1. The tween is not given
// the drain's id, so a release does not end it early and leave the label hidden.
void StartButton::PopLabel() {
  Node& label = startTex->node();
  label.SetActive(false);
  ResetStartButtonText(false);
  label.transform.localScale = Vec3(kPopScale);
  GameApplication::Instance().TapticImpact(KwApplication::TapticImpactType::Heavy);
  Tweens::Scale(label, 1, kPopTime).SetEase(Ease::InCubic).OnStart([&label] {
    SampleSound2D::PlayEffect(LabourSounds::kAutoSpinOn);
    label.SetActive(true);
  });
}

void StartButton::ResetStartButtonText(bool manual) {
  startTex->SetText(GameManager::GetText(manual ? "@10001" : "@10002"));
  hintTex->SetText(GameManager::GetText(manual ? "@10003" : "@10004"));
  for (Text* text : {&*startTex, &*hintTex}) {
    text->SetColor(manual ? originColor : currentColor);
    text->SetOutlineColor(manual ? originOutline : currentOutline);
  }
}

void StartButton::SetSprite(const char* sprite) {
  node().RequireComponent<Image>().SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::game, sprite));
}

}  // namespace jv
