#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"

namespace jv {

struct BuildTemplate;
struct TechnologyTemplate;

// The level of the building or the technology branch that a row's `Type` names.
using LevelOf = std::function<int(const std::string& type)>;

// How many buildings have a step ahead of them that this much jade pays for.
int CountAffordableBuildings(const std::vector<const BuildTemplate*>& rows, const LevelOf& levelOf, int jade);

// How many branches have a next technology that this much jade pays for.
int CountAffordableTechnologies(const std::vector<const TechnologyTemplate*>& rows, const LevelOf& levelOf,
                                int jade);

// How far the village pans each way on a screen of this size: the taller the screen, the less of its width
// shows.
float PanRangeFor(int width, int height);

// The preference that says whether the sign-in popup has opened by itself on this date: "2024-03-05".
std::string SignPopupDateKey(LocalTime now);

}  // namespace jv
