#pragma once

#include "game/core/story/SlidingPageState.h"

namespace jv {

// One image with one bubble. A tap shows the bubble and turns the page a moment later.
class Page01State : public PageState {
 public:
  void OnNotifyEnter() override;
  void SkipState() override;

  Ref<CanvasGroup> bubbleCanvas;
  bool clicked = false;
};

// Two sliding panels over the greyed first page.
class Page02State : public SlidingPageState {
 public:
  Page02State() : SlidingPageState({{"2-1", move01, bubble01}, {"2-2", move02, bubble02}}, "page03") {}

  Ref<MoveItem> move01, move02;
  Ref<CanvasGroup> bubble01, bubble02;

 private:
  void DimPreviousPage(float seconds) override;
};

// Three sliding panels over the darkened second page.
class Page03State : public SlidingPageState {
 public:
  Page03State()
      : SlidingPageState({{"1", move01, bubble01}, {"2", move02, bubble02}, {"3", move03, bubble03}},
                         "page04") {}

  Ref<MoveItem> move01, move02, move03;
  Ref<CanvasGroup> bubble01, bubble02, bubble03;

 private:
  void DimPreviousPage(float seconds) override;
};

// Fades in as a whole and leads on to the village. Taps do not hurry it.
class Page04State : public PageState {
 public:
  void OnNotifyEnter() override;
  void OnNotifyExit() override;
  void SkipState() override {}
  void StateFinish();

  Ref<CanvasGroup> bubble;
};

}  // namespace jv
