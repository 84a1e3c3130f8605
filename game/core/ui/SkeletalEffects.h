#pragma once

#include <string>

#include "engine/scene/Node.h"

// For skeletal animations that the game waits for, often with input off: a missing one is logged and skipped.

namespace jv {

class SkeletonGraphic;

// Copies the template "Skeletal/" + path under the parent. None if that fails.
SkeletonGraphic* CreateSkeletalEffect(const std::string& path, Node& parent);

// Calls back when the animation has played; at once if there is no skeleton or it lacks the animation.
void PlayOnceThen(SkeletonGraphic* skeleton, const std::string& animation, const Callback& done);

}  // namespace jv
