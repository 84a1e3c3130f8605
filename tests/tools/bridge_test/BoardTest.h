#pragma once

#include "engine/host/Screen.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tools/bridge_test/GameScene.h"

namespace jv {

// The bridge test scene as its program opens it, worked by real taps and keys.
class BoardTest : public EngineTest {
 protected:
  static void Open() {
    Screen::SetSize(768, 1280);
    GameScene::Open();
    RunFrames(2);
  }

  static Node& Named(const std::string& name) { return *Ref<Node>(World::Find(name)); }
  static std::string LogText() { return Named("logText").RequireComponent<Text>().text(); }

  static void Tap(const std::string& name) {
    const Vec2 position = Pointer::PositionOf(Named(name));
    Pointer::Press(position);
    RunFrames();
    Pointer::Release(position);
    RunFrames();
  }

  static void Type(const std::string& field, const std::string& keys) {
    Tap(field);
    Keyboard::Type(keys);
    RunFrames();
  }

  // What a tap on the button writes into an empty log.
  static std::string LogOf(const std::string& button) {
    Tap("ClearLog");
    Tap(button);
    return LogText();
  }
};

}  // namespace jv
