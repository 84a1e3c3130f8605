/*
 * Writes the input as a skeleton, with a prefab that shows it, and plays each of its animations
 * once with and once without looping. An AssetError is an accepted answer and ends the input
 * early.
 */
#include "engine/animation/Skeleton.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "tests/fuzz/Fuzz.h"

namespace jv {

std::vector<std::string> FuzzSeeds() { return ShippedFiles("skeletons"); }

void FuzzOne(const std::string& input) {
  // Only the last input's skeleton is to leave the cache.
  static const std::vector kKept{Resources::Load<SpriteAtlas>("UI/game"),
                                 Resources::Load<SpriteAtlas>("UI/Build")};
  Resources::UnloadUnused();

  WriteAsset("skeletons/Fuzzed.json", input);
  WriteAsset("prefabs/Fuzzed.json", R"({"components": {"SkeletonGraphic": {"skeleton": "Fuzzed"}}})");
  try {
    World::Instantiate("Fuzzed");
  } catch (const AssetError&) {
    return;
  }
  for (const auto& animation : Resources::Load<SkeletonData>("Fuzzed")->animations) {
    for (const bool loop : {false, true}) {
      // A new instance for each run: two animations make five instances, counting the first one
      // above.
      World::Instantiate("Fuzzed").RequireComponent<SkeletonGraphic>().Play(animation.first, loop);
    }
  }
  ShowAndClear();
}

}  // namespace jv
