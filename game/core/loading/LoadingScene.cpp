/*
 * Chains a scene change through callbacks: cover, load, uncover, remove. Loading stays true until
 * the last of them.
 */
#include "game/core/loading/LoadingScene.h"

#include "engine/scene/Task.h"
#include "engine/scene/World.h"

namespace jv {

void LoadingScene::GotoScene(const std::string& nextScene, const std::string& loadingScene) {
  if (Loading) return;
  Loading = true;
  NextScene = nextScene;
  World::LoadScene(loadingScene, LoadMode::OnTop);
}

void LoadingScene::OnCreate() {
  // Loading the next scene would otherwise remove this node before it could uncover the screen.
  node().KeepAcrossScenes();
  Enter([this] { StartTask(LoadNextScene()); });
}

Task LoadingScene::LoadNextScene() {
  World::LoadScene(NextScene);
  co_await RealSeconds(0);
  Exit([this] {
    node().Destroy();
    Loading = false;
  });
}

}  // namespace jv
