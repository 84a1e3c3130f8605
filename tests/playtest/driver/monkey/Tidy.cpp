/*
 * Closes popups round by round: each round looks them up afresh, taps the way out of the last one
 * listed and waits half a second. Only five quiet rounds in a row, 2.5 seconds, end the loop, as a
 * popup or a missing village sets the count back to zero.
 */
#include "tests/playtest/driver/monkey/Tidy.h"

#include "engine/input/Pointer.h"
#include "engine/scene/World.h"
#include "framework/ui/PopupPanel.h"
#include "game/core/GameManager.h"
#include "tests/playtest/driver/Player.h"
#include "tests/playtest/driver/monkey/Insist.h"

namespace jv {
namespace {

constexpr double kRoundSeconds = 0.5;
// Enough for the whole story.
constexpr int kMostRounds = 240;
// Longer than a fly effect.
constexpr int kQuietRounds = 5;

void TapWayOut(const PopupPanel& popup) {
  for (const char* name : {"close", "closeBtn", "ok", "finger"}) {
    const Node* button = popup.node().FindDescendant(name);
    if (!button || !button->activeInHierarchy()) continue;
    // Until the popup stands, the tap might land on something else.
    if (Player::Reaches(Pointer::PositionOf(*button), *button)) Player::Tap(Pointer::PositionOf(*button));
    // The first active button decides, even if it is out of reach; the next round tries again.
    return;
  }
  if (popup.isShowed) Player::Tap(Player::Locate("0.02,0.5"));
}

}  // namespace

void CloseEverything() {
  int quietRounds = 0;
  for (int round = 0; quietRounds < kQuietRounds; ++round) {
    const auto popups = World::Root().GetComponentsInChildren<PopupPanel>();
    const bool inVillage = GameManager::mainScene && !World::Find("LoadingScene");
    // The limit of 240 rounds, two minutes, only binds while something is amiss; quiet rounds may
    // run past it.
    Insist(round < kMostRounds || inVillage, "the village does not come");
    if (!popups.empty()) {
      Insist(round < kMostRounds, "{} can't be closed", popups.back()->node().name);
      TapWayOut(*popups.back());
    }
    quietRounds = inVillage && popups.empty() ? quietRounds + 1 : 0;
    Player::Wait(kRoundSeconds);
  }
}

}  // namespace jv
