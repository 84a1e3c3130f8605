#pragma once

#include <string>

#include "framework/timing/LiteFSM.h"

namespace jv {

class CanvasGroup;
class StoryScene;
class Tween;

// What the story's pages share. A page's name is also that of its node and the id of its tweens.
class PageState : public Kw::LiteFSMState, public Tracked {
 public:
  void OnNotifyEnter() override;

  // The page's answer to a tap. It does nothing unless the page is the current one.
  virtual void SkipState() = 0;

  Ref<StoryScene> scene;
  Ref<Node> pageObj;

 protected:
  bool IsCurrent() const { return Performer->CurState() == this; }
  void ListenForTaps();
  // A node anywhere below the page. Throws if there is none.
  Node& Find(const std::string& name) const;
  Tween& FadeIn(CanvasGroup& group, float seconds);
  void TurnAfter(float seconds, std::string nextPage);
  // Ends the blur and shows the page's "back": a still of the page, for the next one to blur.
  void LeaveAsBackground();
};

}  // namespace jv
