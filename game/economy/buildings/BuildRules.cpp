/*
 * Works out keys, table rows, prices and list positions from a building's number and level. The
 * functions keep no state; only ShownStageSprites reads the stored levels itself, and the others
 * go by their arguments.
 */
#include "game/economy/buildings/BuildRules.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"

namespace jv {

// The padding makes the order of the strings that of the numbers, on which the panel's map of rows
// relies.
std::string BuildKeyOf(int index) { return fmt::format("Build{:02}", index); }

// Levels 1 to 5 give the steps 1 to 5, and level 6 gives 5 again.
int BuildStepAt(int level) { return std::min(level, GameManager::kFullBuildLevel - 1); }

bool IsFullyBuilt(int level) { return level >= GameManager::kFullBuildLevel; }

bool CanBuyBuildStep(int level, const BuildTemplate& step, int jade) {
  // A price equal to the player's jade can still be paid.
  return !IsFullyBuilt(level) && step.jadeCount <= jade;
}

std::vector<std::string> ShownStageSprites() {
  std::vector<std::string> sprites;
  for (int index = 1; index <= kBuildingCount; ++index) {
    const int level = GameManager::GetBuildLevel(BuildKeyOf(index));
    if (level == GameManager::kUnbuiltLevel) continue;
    // One level back, because a row describes the step that leaves its level: building 2 at level
    // 4 shows the picture of row 2003.
    sprites.push_back("Build/" + BuildTemplate::Require(index * 1000 + BuildStepAt(level - 1)).Icon);
  }
  return sprites;
}

Vec2 IconSizeOf(const BuildTemplate& step) {
  // A text such as "120_96" gives a width of 120 and a height of 96. A missing part, an extra one
  // or a part that is no number ends in the throw.
  if (const auto sides = Split(step.IconSize, "_"); sides.size() == 2) {
    const auto width = ParseNumber<float>(sides[0]);
    const auto height = ParseNumber<float>(sides[1]);
    if (width && height) return {*width, *height};
  }
  throw std::runtime_error(fmt::format("Row {} of {} has the icon size \"{}\"; write it as WIDTH_HEIGHT",
                                       step.key, BuildTemplate::kTable, step.IconSize));
}

std::optional<float> ListPositionOf(std::string_view key) {
  // One entry for each building, in order: "Build03" matches at the third and gives 0.3. The first
  // two share one end of the list and the last two the other.
  constexpr std::array<float, kBuildingCount> kPositions{0, 0, 0.3f, 0.6f, 1, 1};
  int index = 1;
  for (const float position : kPositions) {
    if (key == BuildKeyOf(index++)) return position;
  }
  return std::nullopt;
}

}  // namespace jv
