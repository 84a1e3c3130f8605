/*
 * Checks after each frame that the popups, the input and the ledger of resources make sense, and
 * throws through Insist when they don't. The constructor hooks CheckFrame to Player::onFrame, so
 * an exception leaves through whichever command ran the frame. Stricter checks, which would fail
 * in the middle of play, wait for CheckAtRest, when everything has been closed.
 */
#include "tests/playtest/driver/monkey/Invariants.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/ui/SlidingPanel.h"
#include "game/economy/buildings/BuildRules.h"
#include "game/panels/signin/SignPanel.h"
#include "tests/playtest/driver/Player.h"
#include "tests/playtest/driver/monkey/Insist.h"

namespace jv {
namespace {

constexpr double kLongestWithoutInput = 10;
// A bounce ends near the scale that it began with.
constexpr float kBounceError = 0.05f;

template <class Panel>
bool AtMostOneOpen(const std::vector<Ref<PopupPanel>>& popups) {
  const auto isOpen = [](const auto& popup) {
    // A panel on its way out does not count, so one may open while another of its kind is still
    // closing.
    return dynamic_cast<Panel*>(popup.get()) && !popup->isClosing();
  };
  return std::ranges::count_if(popups, isOpen) <= 1;
}

void CheckCounter(const char* path, int count) {
  const std::string& text = Player::Require(path).RequireComponent<Text>().text();
  Insist(text == GameManager::KM(count), "{} shows {} for {}", path, text, count);
}

void CheckBuilding(const std::string& key) {
  const float scale = Player::Require("BuildManager/" + key).transform.localScale.x;
  const bool built = GameManager::GetBuildLevel(key) > GameManager::kUnbuiltLevel;
  // A built building stands at scale 1 and an unbuilt one at 0. With the allowed error, 0.97
  // passes as built and 0.9 passes as neither.
  Insist(std::abs(scale - (built ? 1.0f : 0.0f)) < kBounceError, "{} is left at a scale of {}", key, scale);
}

}  // namespace

// The time without input is counted from now, not from zero, so a late "watch" does not fail at
// once. mPopupOpened starts as true, which makes the first check find popups that were already
// open.
Invariants::Invariants() : mInputLastOn(Time::unscaledTime()) {
  PopupPanel::OnOpenPanel.Add(this, [this] { mPopupOpened = true; });
  Player::onFrame.Add(this, &Invariants::CheckFrame);
}

void Invariants::CheckFrame() {
  mLedger.Balance();
  CheckPopups();
  // Moves along while input is on, so the difference below is the length of the present gap.
  if (InputDispatcher::inputOn()) mInputLastOn = Time::unscaledTime();
  Insist(Time::unscaledTime() - mInputLastOn < kLongestWithoutInput, "input has been off for {} seconds",
         kLongestWithoutInput);
}

void Invariants::CheckPopups() {
  // Searching the world costs more than a frame does.
  if (std::exchange(mPopupOpened, false)) {
    for (PopupPanel* popup : World::Root().GetComponentsInChildren<PopupPanel>(Search::All)) {
      // A popup stays in the list while it lives, so mPopupsSeen counts it once however often the
      // world is searched.
      if (std::ranges::count(mPopups, Ref<PopupPanel>(popup)) > 0) continue;
      mPopups.emplace_back(popup);
      ++mPopupsSeen[popup->node().name];
    }
    Insist(AtMostOneOpen<SlidingPanel>(mPopups), "two sliding panels are open");
    Insist(AtMostOneOpen<SignPanel>(mPopups), "two sign-in popups are open");
  }
  // Popups that have been destroyed compare equal to null and drop out, which leaves the living
  // ones to hold against the game's own count.
  std::erase(mPopups, nullptr);
  Insist(PopupPanel::popuPanelSum == std::ssize(mPopups), "{} popups are counted, but {} are alive",
         PopupPanel::popuPanelSum, mPopups.size());
}

void Invariants::Draw() {
  // Without a main camera there is nothing to build.
  if (const Camera* camera = Camera::Main()) View(*camera, Screen::size()).Draw(mDrawList);
}

// Holds only once everything is closed; Playtest::Tidy sees to that first.
void Invariants::CheckAtRest() {
  Insist(InputDispatcher::inputOn(), "everything is closed, but input is off");
  for (const char* path :
       {"workBtn", "buildBtn", "technologyBtn", "homeSet", "TokenBox/jadeBg", "TokenBox/happinessBg"}) {
    // Aims at the middle of the node, so anything left lying over it makes the check fail.
    Insist(Player::Reaches(Player::Locate(path), Player::Require(path)),
           "everything is closed, but a tap does not reach {}", path);
  }
  Insist(Player::Require("operationContainter").transform.anchoredPosition.y == 0,
         "everything is closed, but the bottom menu is not in its place");
  Insist(Player::Require("TokenBox").RequireComponent<CanvasGroup>().alpha() == 1,
         "everything is closed, but the resource bar is hidden");
  CheckCounter("TokenBox/jadeCount", GameManager::jade());
  CheckCounter("TokenBox/happinessCount", GameManager::happiness());
  for (int index = 1; index <= kBuildingCount; ++index) CheckBuilding(BuildKeyOf(index));
  // Comes last because it resets the range of food to the present count, which should happen only
  // in a state found to be sound.
  mLedger.BalanceAtRest();
}

std::string Invariants::Reach() const {
  std::string text;
  for (const auto* counts : {&mLedger.entries(), &mPopupsSeen}) {
    for (const auto& [name, count] : *counts)
      text += fmt::format("{}{}={}", text.empty() ? "" : " ", name, count);
  }
  return text;
}

}  // namespace jv
