/*
 * Creates and plays skeletal effects so that a missing asset or animation cannot hold up the
 * caller's next step.
 */
#include "game/core/ui/SkeletalEffects.h"

#include "engine/animation/Skeleton.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "framework/util/GPFUtils.h"
#include "framework/util/KwUtils.h"

namespace jv {

// The result may be null and can go straight to PlayOnceThen, which accepts that.
SkeletonGraphic* CreateSkeletalEffect(const std::string& path, Node& parent) {
  try {
    return KwUtils::Instantiate("Skeletal/" + path, parent).GetComponent<SkeletonGraphic>();
  } catch (const AssetError& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

void PlayOnceThen(SkeletonGraphic* skeleton, const std::string& animation, const Callback& done) {
  // The return leaves done to the player; otherwise it is called below, without waiting.
  if (skeleton && GPFUtils::PlaySkeletonGraphic(*skeleton, animation, false, done)) return;
  Log::Error("The animation \"{}\" is missing and was skipped", animation);
  if (done) done();
}

}  // namespace jv
