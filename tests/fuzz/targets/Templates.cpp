/*
 * Builds the input as a scene or a prefab under the world's root, then runs frames on it. An
 * AssetError counts as a proper refusal.
 */
#include "engine/scene/Template.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"
#include "tests/fuzz/Fuzz.h"

namespace jv {

std::vector<std::string> FuzzSeeds() {
  std::vector<std::string> seeds = ShippedFiles("prefabs");
  for (const std::string& scene : ShippedFiles("scenes")) seeds.push_back(scene);
  return seeds;
}

void FuzzOne(const std::string& input) {
  // Decided on the raw text, before any parsing, so broken JSON also gets a kind.
  const bool isScene = input.find("\"nodes\"") != std::string::npos;
  const std::string file = isScene ? "scenes/Fuzzed.json" : "prefabs/Fuzzed.json";
  WriteAsset(file, input);
  try {
    // Past the cache, which would answer with the first input.
    TreeBuilder(Template::LoadResource(file), World::Root()).Finish();
  } catch (const AssetError&) {
    return;
  }
  ShowAndClear();
}

}  // namespace jv
