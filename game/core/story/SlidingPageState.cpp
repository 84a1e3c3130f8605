/*
 * Runs a page's panels as a chain: a slide's end starts its bubble's fade, and the fade's end
 * starts the next slide. The member state runs alongside the chain and tells a tap how far to
 * complete it. A tap kills the page's tweens, which breaks the chain, so SkipState must start it
 * again with PlayFrom. After the last panel a timer turns the page, and a tap then replaces that
 * timer.
 */
#include "game/core/story/SlidingPageState.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/timing/Schedule.h"
#include "game/core/story/MoveItem.h"
#include "game/core/story/StoryScene.h"

namespace jv {
namespace {

constexpr float kDimSeconds = 0.3f;
constexpr float kBubbleSeconds = 0.3f;
constexpr float kFinalPause = 2;

}  // namespace

SlidingPageState::SlidingPageState(std::vector<Panel> panels, std::string nextPage)
    : mPanels(std::move(panels)), mNextPage(std::move(nextPage)) {}

void SlidingPageState::OnNotifyEnter() {
  PageState::OnNotifyEnter();
  ListenForTaps();
  scene->GaussianBack(true);
  DimPreviousPage(kDimSeconds);
  for (const Panel& panel : mPanels) {
    const Node& picture = Find(panel.name);
    // The struct holds references, so this fills the derived page's own fields even though the
    // panel is const.
    panel.move = picture.RequireComponent<MoveItem>();
    panel.bubble = picture.GetComponentInChildren<CanvasGroup>();
  }
  PlayFrom(1);
}

void SlidingPageState::OnNotifyExit() {
  PageState::OnNotifyExit();
  LeaveAsBackground();
}

void SlidingPageState::SkipState() {
  if (!IsCurrent()) return;
  // Comes before MoveEnd, whose tweens may bear the same id and would be killed as well.
  Tweens::KillId(Name);
  if (state > panelCount()) {
    Schedule::StopAllSchedule(*pageObj);
    Performer->SetNextState(mNextPage);
    return;
  }
  // The panels before this one too: the tap may have stopped a bubble half way.
  for (int i = 0; i < state; ++i) {
    mPanels[i].move->MoveEnd();
    mPanels[i].bubble->SetAlpha(1);
  }
  // With two panels, a tap during the first slide sets state to 2 and starts panel 2. Another tap
  // then makes it 3, which goes past the last panel and starts the final pause.
  PlayFrom(++state);
}

void SlidingPageState::StateFinish() {
  state = panelCount() + 1;
  TurnAfter(kFinalPause, mNextPage);
}

void SlidingPageState::PlayFrom(int number) {
  if (number > panelCount()) {
    StateFinish();
    return;
  }
  mPanels[number - 1].move->Move([this, number] {
    // Once a panel has arrived, a tap during its bubble's fade completes the next panel too. The
    // cap keeps the last panel's fade from being taken for the final pause: of two panels, the
    // second gives min(3, 2) = 2.
    state = std::min(number + 1, panelCount());
    FadeIn(*mPanels[number - 1].bubble, kBubbleSeconds).OnComplete([this, number] { PlayFrom(number + 1); });
  });
}

}  // namespace jv
