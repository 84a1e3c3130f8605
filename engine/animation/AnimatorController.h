#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace jv {

// The layers of an Animator, and the states that each can be in. A resource: controllers/<path>.json.
struct AnimatorController {
  struct State {
    std::string name;
    int fullPathHash = 0;
    float duration = 1;
    bool loop = false;
    // By the name of the node that they move.
    std::map<std::string, SkeletonData::BoneTracks> nodes;
  };
  // Never empty; the layer begins in the first.
  using Layer = std::vector<State>;

  static std::shared_ptr<AnimatorController> LoadResource(const std::string& path);
  // The hash of a state's full path, "<layer>.<state>". It is never negative.
  static int Hash(std::string_view fullPath);

  std::vector<Layer> layers;
};

}  // namespace jv
