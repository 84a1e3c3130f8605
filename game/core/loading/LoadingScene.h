#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace jv {

// A scene that hides a change of scene. Once created it covers the screen (Enter), replaces every other scene
// with the next one, uncovers it (Exit) and removes itself.
class LoadingScene : public Component {
 public:
  // Does nothing while a change is under way.
  static void GotoScene(const std::string& nextScene, const std::string& loadingScene);

  void OnCreate() override;

  static inline bool Loading = false;
  static inline std::string NextScene = "MainScene";

 protected:
  virtual void Enter(Callback covered) = 0;
  virtual void Exit(Callback uncovered) = 0;

 private:
  Task LoadNextScene();
};

}  // namespace jv
