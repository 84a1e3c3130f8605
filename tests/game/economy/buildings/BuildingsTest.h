#pragma once

#include "engine/input/InputDispatcher.h"
#include "engine/storage/Preferences.h"
#include "game/core/config/Tables.h"
#include "tests/game/core/VillageTest.h"

namespace jv {

// The village of a player who has finished the guide and had today's gift.
class BuildingsTest : public VillageTest {
 protected:
  static constexpr int kPlenty = 1'000'000;

  static void EnterWith(int jade, std::initializer_list<std::pair<const char*, int>> levels = {}) {
    Preferences::SetInt("2026-03-05", 1);
    GameManager::SetJade(jade);
    for (const auto& [building, level] : levels) Preferences::SetInt(building, level);
    Enter(GameManager::kGuideFinished);
  }

  static Node& Building(const char* key) { return *Named("BuildManager").FindChild(key); }
  static Node& Row(const char* key) { return *Named("Content").FindChild(key); }
  static bool IsPanelOpen() { return popupLayer().FindChild("BuildPanel") != nullptr; }
  static bool IsInputOn() { return Named("EventSystem").RequireComponent<InputDispatcher>().enabled(); }

  // Presses the node, moves this many pixels to the right in three steps, and lets go.
  static void Drag(const Node& node, float pixels) {
    Vec2 finger = Pointer::PositionOf(node);
    Pointer::Press(finger);
    for (int step = 0; pixels != 0 && step < 3; ++step) {
      RunFrames();
      Pointer::Move(finger += Vec2(pixels / 3, 0));
    }
    RunFrames();
    Pointer::Release(finger);
    RunFrames();
  }
  // Then lets what the tap began come to rest.
  static void Tap(const Node& node, double seconds = 2) {
    Drag(node, 0);
    RunFor(seconds);
  }
};

}  // namespace jv
