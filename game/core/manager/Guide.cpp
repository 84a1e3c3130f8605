/*
 * Stores the progress of the new-player guide: the number of the step whose turn it is, and a flag
 * for each step. The setters named after a step go through Complete, which ignores a step that is
 * out of turn. MendGuide brings number and flags back into agreement.
 */
#include <array>

#include "engine/storage/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/MainScene.h"
#include "game/core/guide/GuideStep.h"

namespace jv {
namespace {

constexpr const char* kStateKey = "guideState";

enum GuideStepFlag { kPending, kDone };
// In the order of GuideStep.
constexpr std::array kFlagKeys{"isMainSceneBuildBtnClick", "isBuildUpgrageClick",   "isBuildCloseClick",
                               "isBuildPromptShow",        "isClickWorkPromptShow", "isClickMainSceneWorkBtn",
                               "isWorkPromptShow",         "isClickWorkBtnShow"};

// Steps count from 1 and the keys from 0: step 4 reads the fourth key, "isBuildPromptShow". A step
// outside the list makes at() throw.
bool IsPending(int step) { return Preferences::GetInt(kFlagKeys.at(step - 1)) == kPending; }

// False when it is not the step's turn.
bool Complete(int step) {
  if (GameManager::guideState() != step) return false;
  // The flag and the number belong together. A flag set while the number stays behind is the very
  // state that MendGuide has to step over.
  const Preferences::Batch oneSave;
  Preferences::SetInt(kFlagKeys.at(step - 1), kDone);
  GameManager::SetGuideState(step + 1);
  return true;
}

}  // namespace

int GameManager::guideState() { return Preferences::GetIntWithin(kStateKey, 1, 1, kGuideFinished); }

void GameManager::SetGuideState(int step) { Preferences::SetInt(kStateKey, step); }

// A step whose flag is set when its turn comes would never be offered, and the guide would stand still.
void GameManager::MendGuide() {
  while (guideState() < kGuideFinished && !IsPending(guideState())) SetGuideState(guideState() + 1);
  // The loop above has stopped at a pending step, so clearing starts one later. With the guide at
  // 3 and the flags of 3, 4 and 6 set, the number moves on to 5 and the flag of 6 is cleared, so
  // that step 6 is offered in its turn.
  for (int step = guideState() + 1; step < kGuideFinished; ++step) {
    if (!IsPending(step)) Preferences::SetInt(kFlagKeys.at(step - 1), 0);
  }
}

// Like the other getters named after a step, this is true while the step is still to be done, and
// false once it has been.
bool GameManager::isMainSceneBuildBtnClick() { return IsPending(kGuideBuildButton); }
void GameManager::SetIsMainSceneBuildBtnClick() {
  if (Complete(kGuideBuildButton) && mainScene) mainScene->ccfingerBuild->SetActive(false);
}

bool GameManager::isBuildUpgrageClick() { return IsPending(kGuideUpgradeButton); }
void GameManager::SetIsBuildUpgrageClick() { Complete(kGuideUpgradeButton); }

bool GameManager::isBuildCloseClick() { return IsPending(kGuideCloseButton); }
void GameManager::SetIsBuildCloseClick() { Complete(kGuideCloseButton); }

bool GameManager::isBuildPromptShow() { return IsPending(kGuideBuildAfterPrompt); }
void GameManager::SetIsBuildPromptShow() { Complete(kGuideBuildAfterPrompt); }

bool GameManager::isClickWorkPromptShow() { return IsPending(kGuideWorkBeforePrompt); }
void GameManager::SetIsClickWorkPromptShow() { Complete(kGuideWorkBeforePrompt); }

bool GameManager::isClickMainSceneWorkBtn() { return IsPending(kGuideWorkButton); }
void GameManager::SetIsClickMainSceneWorkBtn() {
  // The guide prompt's own finger also completes this step, so the main scene's finger has to go
  // even though its button was not tapped. mainScene may be null.
  if (Complete(kGuideWorkButton) && mainScene) mainScene->ccfingerWork->SetActive(false);
}

bool GameManager::isWorkPromptShow() { return IsPending(kGuideWorkAfterPrompt); }
void GameManager::SetIsWorkPromptShow() { Complete(kGuideWorkAfterPrompt); }

bool GameManager::isClickWorkBtnShow() { return IsPending(kGuideStartButton); }
void GameManager::SetIsClickWorkBtnShow() { Complete(kGuideStartButton); }

}  // namespace jv
