#include "game/core/guide/GuideFinger.h"

#include "engine/animation/Skeleton.h"
#include "framework/util/GPFUtils.h"

namespace jv {

void PlayGuideFinger(Node& finger) {
  // A press ahead of the finger's turn may have hidden it.
  finger.SetActive(true);
  GPFUtils::PlaySkeletonGraphic(finger.RequireComponent<SkeletonGraphic>(), "Click On", true);
}

void ShowGuideFinger(Node& finger, bool shown) {
  if (shown) {
    PlayGuideFinger(finger);
  } else {
    finger.SetActive(false);
  }
}

}  // namespace jv
