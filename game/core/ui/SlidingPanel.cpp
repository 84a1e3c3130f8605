/*
 * Moves a panel's body between y = 0 and a place below the screen, and fades its strip and close
 * button to match. Show lifts the shield only on arrival, and Hide either puts it back or begins
 * closing. Once closing has begun, further calls to Show and Hide do nothing, so the last slide
 * runs to its end and closes the panel.
 */
#include "game/core/ui/SlidingPanel.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Faults.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/audio/SampleSound2D.h"

namespace jv {
namespace {

constexpr float kBelowScreen = -1500;
constexpr float kSlideSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;

// Each of these two replaces what is under way on its target.
Tween& Slide(Node& body, float y, Ease ease) {
  // Kills before it creates, as the other order would stop the new tween too.
  Tweens::Kill(body);
  return Tweens::AnchorPosY(body, y, kSlideSeconds).SetEase(ease);
}

template <class Target>
void Fade(Target& target, float alpha) {
  Tweens::Kill(target);
  Tweens::Fade(target, alpha, kFadeSeconds);
}

}  // namespace

SlidingPanel::SlidingPanel(const char* body, const char* closeButton)
    : mBody(this, body), mCloseImage(this, closeButton) {}

void SlidingPanel::OnCreate() {
  OpenSlidingPanel::Record(*this);
  PopupPanel::OnCreate();
  // Set directly, without a tween, so the body is already out of sight when Show starts its slide.
  mBody->transform.anchoredPosition.y = kBelowScreen;
}

void SlidingPanel::Show(Callback callBack, float delayTime) {
  if (isClosing()) return;
  Slide(*mBody, 0, Ease::OutQuart).SetDelay(delayTime).OnComplete([this, callBack = std::move(callBack)] {
    SetShielded(false);
    ShowUI(true);
    if (callBack) callBack();
  });
}

void SlidingPanel::Hide(Callback callback, bool isAutoDestroy) {
  if (isClosing()) return;
  if (isAutoDestroy) {
    // Marks the panel at once, not after the slide, so that OpenSlidingPanel::IsAny stops counting
    // it from here on.
    BeginClosing();
  } else {
    SetShielded(true);
  }
  SampleSound2D::PlayEffect(kCloseSound);
  ShowUI(false);
  Slide(*mBody, kBelowScreen, Ease::InQuart).OnComplete([this, callback = std::move(callback)] {
    // Guarded here, or a callback that throws would leave the panel standing and blocking the game.
    if (callback) Faults::Guard(this, callback);
    if (isClosing()) Close();
  });
}

void SlidingPanel::ShowUI(bool isShow) {
  Fade(*mStrip, isShow ? 1 : 0);
  Fade(*mCloseImage, isShow ? 1 : 0);
}

}  // namespace jv
