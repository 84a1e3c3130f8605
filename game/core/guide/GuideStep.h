#pragma once

namespace jv {

// The steps of the new-player guide, as GameManager::guideState counts them. Each is named after what the
// player is to tap or read.
enum GuideStep {
  kGuideBuildButton = 1,
  kGuideUpgradeButton,
  kGuideCloseButton,
  kGuideBuildAfterPrompt,
  kGuideWorkBeforePrompt,
  kGuideWorkButton,
  kGuideWorkAfterPrompt,
  kGuideStartButton,
};

}  // namespace jv
