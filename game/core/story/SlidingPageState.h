#pragma once

#include <string>
#include <vector>

#include "game/core/story/PageState.h"

namespace jv {

class MoveItem;

// A page whose panels slide in one after the other, each followed by its speech bubble. A tap completes the
// running slide, and in the pause after the last one it turns the page.
class SlidingPageState : public PageState {
 public:
  void OnNotifyEnter() override;
  void OnNotifyExit() override;
  void SkipState() override;
  void StateFinish();

  // The number of the panel that a tap completes, from 1; one more than the last in the final pause.
  int state = 1;

 protected:
  // A panel's node, and the page's fields that are given its parts when the page is entered.
  struct Panel {
    const char* name;
    Ref<MoveItem>& move;
    Ref<CanvasGroup>& bubble;
  };

  SlidingPageState(std::vector<Panel> panels, std::string nextPage);

  virtual void DimPreviousPage(float seconds) = 0;

 private:
  int panelCount() const { return static_cast<int>(mPanels.size()); }
  // Slides in the panel of this number and those after it, then ends the page.
  void PlayFrom(int number);

  std::vector<Panel> mPanels;
  std::string mNextPage;
};

}  // namespace jv
