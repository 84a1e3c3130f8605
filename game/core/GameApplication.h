#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "framework/app/KwApplication.h"

namespace jv {

// The game's application object: an implementation of the facade, with the game's start-up and reminders on
// top. The first scene holds it as the component "GameApplication", and it lives until the process ends.
// Everything sees it as a KwApplication, so the game is compiled once for every platform.
class GameApplication {
 public:
  // The scene that a program starts with, and the one that a returning player sees after it.
  static constexpr const char* kFirstScene = "SplashScene";
  // The clip that the first scene plays.
  static constexpr const char* kSplashClip = "video/splash";
  static inline std::string StartupScene = "MainScene";

  // Creates the object if there is none, which runs the whole start-up.
  static KwApplication& Instance();

  // Puts another implementation in the desktop's place. A program calls this before it loads the first scene.
  template <class Implementation>
  static void StandOn() {
    sAttach = &Attach<Implementation>;
  }

 private:
  template <class Implementation>
  class Object final : public Implementation {
    void OnCreate() override {
      _instance = this;
      Implementation::OnCreate();
      StartUp();
    }
    void OnFocus(bool focused) override { UpdateReminders(focused); }
  };

  template <class Implementation>
  static Component& Attach(Node& node) {
    return node.AttachComponent<Object<Implementation>>();
  }

  static void StartUp();
  static void UpdateReminders(bool focused);

  static Component& (*sAttach)(Node&);
  static const bool sRegistered;
  static inline Ref<KwApplication> _instance;
};

}  // namespace jv
