#include <array>

#include "engine/storage/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/MainScene.h"

namespace jv {
namespace {

constexpr const char* kStateKey = "guideState";
// The flags of steps 1 to 8.
constexpr std::array kFlagKeys{"isMainSceneBuildBtnClick", "isBuildUpgrageClick",   "isBuildCloseClick",
                               "isBuildPromptShow",        "isClickWorkPromptShow", "isClickMainSceneWorkBtn",
                               "isWorkPromptShow",         "isClickWorkBtnShow"};

bool IsPending(int step) { return Preferences::GetInt(kFlagKeys.at(step - 1)) == 0; }

// False when it is not the step's turn.
bool Complete(int step) {
  if (GameManager::guideState() != step) return false;
  const Preferences::Batch oneSave;
  Preferences::SetInt(kFlagKeys.at(step - 1), 1);
  GameManager::SetGuideState(step + 1);
  return true;
}

}  // namespace

int GameManager::guideState() { return Preferences::GetIntWithin(kStateKey, 1, 1, kGuideFinished); }

void GameManager::SetGuideState(int step) { Preferences::SetInt(kStateKey, step); }

// A current step whose flag is already set would never be offered, and the guide would stand still for good.
void GameManager::MendGuide() {
  while (guideState() < kGuideFinished && !IsPending(guideState())) SetGuideState(guideState() + 1);
}

bool GameManager::isMainSceneBuildBtnClick() { return IsPending(1); }
void GameManager::SetIsMainSceneBuildBtnClick() {
  if (Complete(1) && mainScene) mainScene->ccfingerBuild->SetActive(false);
}

bool GameManager::isBuildUpgrageClick() { return IsPending(2); }
void GameManager::SetIsBuildUpgrageClick() { Complete(2); }

bool GameManager::isBuildCloseClick() { return IsPending(3); }
void GameManager::SetIsBuildCloseClick() { Complete(3); }

bool GameManager::isBuildPromptShow() { return IsPending(4); }
void GameManager::SetIsBuildPromptShow() { Complete(4); }

bool GameManager::isClickWorkPromptShow() { return IsPending(5); }
void GameManager::SetIsClickWorkPromptShow() { Complete(5); }

bool GameManager::isClickMainSceneWorkBtn() { return IsPending(6); }
void GameManager::SetIsClickMainSceneWorkBtn() {
  if (Complete(6) && mainScene) mainScene->ccfingerWork->SetActive(false);
}

bool GameManager::isWorkPromptShow() { return IsPending(7); }
void GameManager::SetIsWorkPromptShow() { Complete(7); }

bool GameManager::isClickWorkBtnShow() { return IsPending(8); }
void GameManager::SetIsClickWorkBtnShow() { Complete(8); }

}  // namespace jv
