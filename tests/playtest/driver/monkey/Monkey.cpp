/*
 * Turns dice into script lines, and has mPerform carry out each before the next is chosen, so that
 * Aim can read the scene as the last line left it. Act sets a mood when the old one has run out,
 * then answers a purchase, has an accident or makes a gesture, and waits. The dice are shared by
 * these choices, so one draw more or less changes the run that follows.
 */
#include "tests/playtest/driver/monkey/Monkey.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/host/Screen.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/panels/store/StorePanel.h"
#include "tests/playtest/driver/Player.h"
#include "tests/playtest/driver/monkey/Till.h"

namespace jv {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

bool IsWayOut(const Node& node) { return node.name.starts_with("close") || node.name == "bg"; }

// Sparing the way out lets a miser still close the store.
bool IsPack(const Node& node) { return node.GetComponentInParents<StorePanel>() && !IsWayOut(node); }

std::vector<const Node*> Targets() {
  std::vector<const Node*> targets;
  for (const Component* component : World::Root().GetComponentsInChildren<Component>()) {
    if (dynamic_cast<const PointerHandler*>(component)) targets.push_back(&component->node());
  }
  return targets;
}

// The script's y runs the other way: fractions 0.25 and 0.2 become "0.250,0.800".
std::string PlaceOf(Vec2 fractions) { return fmt::format("{:.3f},{:.3f}", fractions.x, 1 - fractions.y); }

}  // namespace

void Monkey::Act() {
  // Counts down before the test, so a mood drawn with 5 covers this act and the next five. A fresh
  // monkey starts at 0 and draws its mood at once.
  if (--mMood.actionsLeft < 0) {
    if (Chance(0.25)) Tidy();
    mMood = {.longestPause = OneOf({0, 0.1, 0.3, 0.6, 1.2, 2}),
             .leavesPanels = OneOf({0.02, 0.2, 1}),
             .favourite = OneOf<std::string_view>(
                 {"workBtn", "workBtn", "buildBtn", "technologyBtn", "homeSet", "none"}),
             .actionsLeft = static_cast<int>(Between(5, 60))};
  }
  // With a purchase open, 30% of acts answer it, 7% are accidents and 63% gestures; with nothing
  // to answer, 10% and 90%.
  if (Chance(0.3) && (Till::awaitsAnswer() || mAnswersAgain)) {
    AnswerPurchase();
  } else if (Chance(0.1)) {
    Accident();
  } else {
    Gesture();
  }
  Wait(mMood.longestPause);
}

void Monkey::Tidy() {
  while (Till::awaitsAnswer()) AnswerPurchase();
  mPerform("tidy");
}

void Monkey::Gesture() {
  const double kind = Between(0, 1);
  if (kind < 0.6) return mPerform("tap " + Aim());
  if (kind < 0.7) return Hold();
  const std::string place = Aim();
  if (kind < 0.8) {
    mPerform("tap " + place);
    Wait(0.3);
    mPerform("tap " + place);
  } else if (kind < 0.9) {
    mPerform("jab " + place);
    mPerform("jab " + (Chance(0.5) ? place : Aim()));
    mPerform(fmt::format("stall {:.2f}", Between(0.02, 0.3)));
  } else {
    const double reach = OneOf({0.02, 0.2, 1}) * Screen::width();
    // Drawn in a statement of its own, because the order in which a call's arguments are evaluated
    // is unspecified, and the same seed could give another drag.
    const double right = Between(-reach, reach);
    mPerform(fmt::format("drag {} {:.0f} {:.0f}", place, right, Between(-reach, reach)));
  }
}

void Monkey::Hold() {
  mPerform("down " + Aim());
  Wait(OneOf({0.5, 2.5, 4}));
  if (Chance(0.2)) Accident();
  mPerform("up");
}

void Monkey::Accident() {
  const double kind = Between(0, 1);
  if (kind < 0.4) return LoseFocus();
  if (kind < 0.7) return JumpClock();
  Wait(8);
}

void Monkey::LoseFocus() {
  mPerform("focus off");
  if (Chance(0.3)) JumpClock();
  // A phone suspends the game; on a desktop it runs on.
  if (Chance(0.5)) mPerform(fmt::format("stall {:.0f}", Between(1, kHour)));
  if (Chance(0.5)) Wait(2);
  if (Till::awaitsAnswer() && Chance(0.5)) AnswerPurchase();
  mPerform("focus on");
}

void Monkey::JumpClock() {
  const double longest = Chance(0.01) ? 1000 * kDay : OneOf({10, 20 * kMinute, 3 * kHour, 2 * kDay});
  // Leans forward: a longest of 3 hours gives from 3600 seconds back to 10800 ahead.
  mPerform(fmt::format("clock {:.0f}", Between(-longest / 3, longest)));
}

void Monkey::AnswerPurchase() {
  mPerform(Chance(0.6) ? "answer callback_completeTransaction receipt" : "answer callback_failedTransaction");
  // While this is set, Act may answer though the till awaits nothing; each answer draws it anew.
  mAnswersAgain = Chance(0.3);
}

void Monkey::Wait(double longest) {
  if (longest > 0) mPerform(fmt::format("wait {:.2f}", Between(0, longest)));
}

std::string Monkey::Aim() {
  const auto anywhere = [this] { return Vec2{Between(0, 1), Between(0, 1)}; };
  const Camera* camera = Camera::Main();
  if (!camera || Chance(0.05)) return PlaceOf(anywhere());

  std::vector<const Node*> targets = Targets();
  std::shuffle(targets.begin(), targets.end(), mDice);
  // Favourites move to the front, and both groups keep their shuffled order, so the loop tries
  // favourites first and the rest at random.
  std::stable_partition(targets.begin(), targets.end(),
                        [this](const Node* node) { return node->name == mMood.favourite; });
  // Now and then at something that is covered, or is not there yet.
  const bool blindly = Chance(0.1);
  for (const Node* target : targets) {
    if (IsWayOut(*target) && !Chance(mMood.leavesPanels)) continue;
    if (mMiser && IsPack(*target)) continue;
    const Vec3 spot(target->transform.rect().At(anywhere()), 0);
    const Vec2 point = camera->WorldToScreen(TransformPoint(target->transform.localToWorld(), spot));
    if (!Rect{Vec2(0), Screen::size()}.Contains(point)) continue;
    if (!blindly && !Player::Reaches(point, *target)) continue;
    mPerform("# " + target->Describe());
    return PlaceOf(point / Screen::size());
  }
  return PlaceOf(anywhere());
}

}  // namespace jv
