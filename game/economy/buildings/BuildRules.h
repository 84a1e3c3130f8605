#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// The rules of building. Buildings are numbered from 1; their levels run from 1 (not built) to 6 (full).

namespace jv {

struct BuildTemplate;

inline constexpr int kBuildingCount = 6;

// "Build01" for 1: the name of the building's node and the preference key of its level.
std::string BuildKeyOf(int index);

// Which of its five table rows a building shows: the step that leads on from `level`, or the last one.
int BuildStepAt(int level);

bool IsFullyBuilt(int level);
bool CanBuyBuildStep(int level, const BuildTemplate& step, int jade);

// The sprites of the stages that the village shows at the stored levels: of each building that is built, the
// picture of the step that led to its level.
std::vector<std::string> ShownStageSprites();

// The row's "WIDTH_HEIGHT" column. Throws if it is anything else.
Vec2 IconSizeOf(const BuildTemplate& step);

// How far the list is scrolled to bring a building into view, from 0 to 1; none for an unknown key.
std::optional<float> ListPositionOf(std::string_view key);

}  // namespace jv
