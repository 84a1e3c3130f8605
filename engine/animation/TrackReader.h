#pragma once

#include "engine/animation/SkeletonData.h"

namespace jv {

// A list of keys; an absent field is a track without any.
Track ReadTrack(const Field& field);
// An object with the tracks "position", "rotation" and "scale".
SkeletonData::BoneTracks ReadBoneTracks(const Field& field);

}  // namespace jv
