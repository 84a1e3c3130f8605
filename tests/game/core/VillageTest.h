#pragma once

#include "engine/host/Screen.h"
#include "engine/input/Pointer.h"
#include "game/core/GameApplication.h"
#include "game/core/GameManager.h"
#include "game/core/MainScene.h"
#include "tests/support/EngineTest.h"

namespace jv {

// The real main scene, for tests that look at more than a script can.
class VillageTest : public EngineTest {
 protected:
  VillageTest() { GameApplication::Instance(); }

  // Loads the scene at this step of the guide, and waits until its menu and any prompt have come in.
  static void Enter(int guideStep) {
    GameManager::SetGuideState(guideStep);
    World::LoadScene("MainScene");
    RunFor(1.5);
  }

  static Node& Named(const char* name) { return *Child<>(GameManager::mainScene.get(), name); }
  static Node& popupLayer() { return Named("PopupLayer"); }

  // A node's rectangle in screen pixels from the lower left corner.
  static Rect OnScreen(const Node& node) {
    const Vec2 canvas = GameManager::mainScene->transform().rect().size();
    const auto toPixel = [&](Vec2 corner) {
      return (Vec2(node.transform.localToWorld() * Vec4(corner, 0, 1)) / canvas + 0.5f) * Screen::size();
    };
    return {toPixel(node.transform.rect().min), toPixel(node.transform.rect().max)};
  }
};

}  // namespace jv
