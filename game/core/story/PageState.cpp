/*
 * Ties a story page to its node and gives it the timers, fades and node lookups that the pages
 * share. OnNotifyEnter fills scene and pageObj, which the other methods use, so a derived page
 * must call it before them. Turns are scheduled on the page's node and fades carry the page's
 * name, so a page can cancel either without touching another page's.
 */
#include "game/core/story/PageState.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/timing/Schedule.h"
#include "game/core/story/StoryScene.h"

namespace jv {
namespace {

// Turns a failed lookup into an exception that names the parent and the node sought, so callers
// need no null check.
Node& Required(Node* found, const Node& parent, const std::string& name) {
  if (!found) throw std::logic_error(fmt::format("{} needs a node \"{}\"", parent.Describe(), name));
  return *found;
}

}  // namespace

void PageState::OnNotifyEnter() {
  LiteFSMState::OnNotifyEnter();
  // StoryScene sets this parameter before it asks for the first page.
  const Ref<Node> root = Performer->GetGameObjParam("scene");
  scene = root->RequireComponent<StoryScene>();
  pageObj = Required(root->FindDescendant(Name), *root, Name);
}

void PageState::ListenForTaps() { scene->onClick.Add(this, &PageState::SkipState); }

Node& PageState::Find(const std::string& name) const {
  return Required(pageObj->FindDescendant(name), *pageObj, name);
}

Tween& PageState::FadeIn(CanvasGroup& group, float seconds) {
  return Tweens::Fade(group, 1, seconds).SetId(Name);
}

void PageState::TurnAfter(float seconds, std::string nextPage) {
  // A tap in the very frame of a turn sets a timer that outlasts the page. It must not lead the story back.
  const auto turn = [this, nextPage = std::move(nextPage)](float) {
    if (IsCurrent()) Performer->SetNextState(nextPage);
  };
  Schedule::ScheduleOnce(*pageObj, turn, seconds);
}

void PageState::LeaveAsBackground() {
  scene->GaussianBack(false);
  Required(pageObj->FindChild("back"), *pageObj, "back").SetActive(true);
}

}  // namespace jv
