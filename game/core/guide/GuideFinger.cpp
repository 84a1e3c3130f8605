#include "game/core/guide/GuideFinger.h"

#include "engine/animation/Skeleton.h"
#include "framework/util/GPFUtils.h"

namespace jv {

void PlayGuideFinger(Node& finger) {
  GPFUtils::PlaySkeletonGraphic(finger.RequireComponent<SkeletonGraphic>(), "Click On", true);
}

}  // namespace jv
