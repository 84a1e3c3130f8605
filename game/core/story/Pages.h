#pragma once

#include "game/core/story/SlidingPageState.h"

namespace jv {

// One picture with one bubble. A tap shows the bubble and turns the page a moment later.
class Page01State : public PageState {
 public:
  void OnNotifyEnter() override;
  void SkipState() override;

  Ref<CanvasGroup> bubbleCanvas;
  bool clicked = false;
};

class Page02State : public SlidingPageState {
 public:
  Page02State() : SlidingPageState({"2-1", "2-2"}, "page03") {}

 private:
  void DimPreviousPage(float seconds) override;
};

class Page03State : public SlidingPageState {
 public:
  Page03State() : SlidingPageState({"1", "2", "3"}, "page04") {}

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
