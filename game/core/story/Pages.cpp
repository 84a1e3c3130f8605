/*
 * Plays the first and the last story page and tells the two sliding pages what to dim behind them.
 * The first page runs on a timer that a tap shortens; the last runs on a chain of tween callbacks
 * that ends in a timer and the change to the main scene. Both build on PageState, whose
 * OnNotifyEnter has to run first because it finds the page's node.
 */
#include "game/core/story/Pages.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/timing/Schedule.h"
#include "game/core/GameManager.h"
#include "game/core/loading/LoadingScene.h"
#include "game/core/story/StoryScene.h"

namespace jv {
namespace {

constexpr float kFirstPageSeconds = 3;
constexpr float kFirstPageSecondsAfterTap = 0.8f;
constexpr float kFirstBubbleDelay = 0.5f;
constexpr float kFirstBubbleSeconds = 0.3f;
constexpr int kFirstBubbleEnglishSize = 22;

constexpr float kLastPageFadeSeconds = 1.2f;
constexpr float kLastBubbleSeconds = 0.2f;
constexpr float kLastPagePause = 1.5f;

}  // namespace

void Page01State::OnNotifyEnter() {
  PageState::OnNotifyEnter();
  ListenForTaps();
  // The bubble is fully shown after 0.5 + 0.3 = 0.8 seconds, which leaves about 2.2 of the 3
  // seconds to read it.
  TurnAfter(kFirstPageSeconds, "page02");
  bubbleCanvas = Find("bubble").RequireComponent<CanvasGroup>();
  FadeIn(*bubbleCanvas, kFirstBubbleSeconds).SetDelay(kFirstBubbleDelay);
  if (Text* words = bubbleCanvas->node().GetComponentInChildren<Text>()) {
    GameManager::SetTextSizeByEnglish(*words, kFirstBubbleEnglishSize);
  }
}

void Page01State::SkipState() {
  // Without the clicked test, each further tap would start the short timer afresh and put off the
  // turn.
  if (!IsCurrent() || clicked) return;
  clicked = true;
  // The old timer goes before the new one is set, since this call would stop both. A tap after 1
  // second thus turns the page at 1.8 seconds instead of 3.
  Schedule::StopAllSchedule(*pageObj);
  // The fade has to end first, or it would go on writing its own alpha over the 1 set below.
  Tweens::KillId(Name);
  bubbleCanvas->SetAlpha(1);
  TurnAfter(kFirstPageSecondsAfterTap, "page02");
}

void Page02State::DimPreviousPage(float seconds) {
  Tweens::Tint(*scene->ccpage01_RawImage, Color::FromBytes(161, 161, 161), seconds);
}

void Page03State::DimPreviousPage(float seconds) {
  Tweens::Tint(*scene->ccpage02Mask_Image, kBlack.WithAlpha(0.5f), seconds);
}

void Page04State::OnNotifyEnter() {
  PageState::OnNotifyEnter();
  bubble = Find("bubble").RequireComponent<CanvasGroup>();
  scene->GaussianBack(true);
  // The steps follow one another: 1.2 seconds for the page, 0.2 for the bubble and a pause of 1.5,
  // so the scene changes after about 2.9 seconds.
  FadeIn(pageObj->RequireComponent<CanvasGroup>(), kLastPageFadeSeconds).OnComplete([this] {
    FadeIn(*bubble, kLastBubbleSeconds).OnComplete([this] { StateFinish(); });
  });
}

void Page04State::OnNotifyExit() {
  PageState::OnNotifyExit();
  LeaveAsBackground();
}

void Page04State::StateFinish() {
  const auto leave = [](float) { LoadingScene::GotoScene("MainScene", "LoadingScene"); };
  Schedule::ScheduleOnce(*pageObj, leave, kLastPagePause);
}

}  // namespace jv
