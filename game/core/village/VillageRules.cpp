/*
 * Works out what the village screen needs from table rows, levels, screen size and date, without
 * keeping any state.
 */
#include "game/core/village/VillageRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "game/core/config/Tables.h"

namespace jv {
namespace {

constexpr float kTabletShape = 2048.0f / 1536;
constexpr float kTallPhoneShape = 2436.0f / 1125;
constexpr float kWidestPan = 150;

// Reads only the last character, so a key ending in 3 gives 3. The key must not be empty and must
// end in a digit.
int StepOf(const std::string& key) { return key.back() - '0'; }

}  // namespace

int CountAffordableBuildings(const std::vector<const BuildTemplate*>& rows, const LevelOf& levelOf,
                             int jade) {
  // A set, because several rows of one building may qualify and it should count once. At level 2,
  // affordable rows for steps 2 and 3 add one building.
  std::set<std::string> buildings;
  for (const BuildTemplate* row : rows) {
    if (StepOf(row->key) >= levelOf(row->Type) && row->jadeCount <= jade) buildings.insert(row->Type);
  }
  return static_cast<int>(buildings.size());
}

int CountAffordableTechnologies(const std::vector<const TechnologyTemplate*>& rows, const LevelOf& levelOf,
                                int jade) {
  return static_cast<int>(std::ranges::count_if(rows, [&](const TechnologyTemplate* row) {
    // Only the step right after the current level matches: at level 2, the row whose key ends in
    // 3.
    return StepOf(row->key) - 1 == levelOf(row->Type) && row->jadeCount <= jade;
  }));
}

float PanRangeFor(int width, int height) {
  const float shape = static_cast<float>(height) / static_cast<float>(width);
  // Maps the shapes 1.333 to 2.165 onto 0 to 150 and clamps whatever lies outside. A 1080 by 1920
  // screen has the shape 1.778 and gets about 80.
  return std::clamp((shape - kTabletShape) / (kTallPhoneShape - kTabletShape) * kWidestPan, 0.0f, kWidestPan);
}

std::string SignPopupDateKey(LocalTime now) {
  const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(now));
  return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

}  // namespace jv
