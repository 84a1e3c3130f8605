/*
 * Keeps the player's balances and levels in the preferences. Adding and reducing read the balance,
 * calculate in 64 bits, and go through the setter, which saves and then tells the listeners.
 * Levels are stored under the bare name of the building or branch, so those names must not clash
 * with another key; they raise no event.
 */
#include <algorithm>
#include <climits>

#include "engine/storage/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"

namespace jv {
namespace {

constexpr const char* kJadeKey = "jade";
constexpr const char* kHappinessKey = "happiness";
constexpr const char* kFoodKey = "FoodCount";

// Holds a sum at the limits of int instead of letting it wrap: 2147483647 plus 5 stays 2147483647.
int Saturated(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

const CommonConfigTemplate& Config() {
  // Makes sure that config is set before it is read. It runs at every read of a balance, so Init
  // has to bear repeated calls.
  GameManager::Init();
  return *GameManager::config;
}

int TechnologiesIn(std::string_view branch) {
  const auto inBranch = [branch](const TechnologyTemplate* row) { return row->Type == branch; };
  return static_cast<int>(std::ranges::count_if(TechnologyTemplate::Dic(), inBranch));
}

void Store(std::string_view key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}

}  // namespace

// The ranged read logs the damage; an absent key stays absent, so that it keeps its start value.
void GameManager::MendResources() {
  for (const char* key : {kJadeKey, kHappinessKey, kFoodKey}) {
    // A stored -5 is written back as 0.
    if (Preferences::GetInt(key) < 0) Preferences::SetInt(key, Preferences::GetIntWithin(key, 0, 0));
  }
}

int GameManager::jade() { return Preferences::GetInt(kJadeKey, Config().initialJade); }

void GameManager::SetJade(int value) {
  // Saved before the event, so that a listener that calls jade() gets the new value.
  Store(kJadeKey, value);
  onJadeChanged(value);
}

void GameManager::AddJade(int count, CoinChangeType source) {
  // Widened before the addition, since a sum of two ints could overflow before Saturated sees it.
  SetJade(Saturated(std::int64_t{jade()} + count));
  CoinChangeUEvent(source, count, true);
}

void GameManager::ReduceJade(int count, CoinChangeType source) {
  // The limit is that of int, not zero: taking 30 from 20 stores -10, so having enough is for the
  // caller to settle.
  SetJade(Saturated(std::int64_t{jade()} - count));
  CoinChangeUEvent(source, count, false);
}

int GameManager::happiness() { return Preferences::GetInt(kHappinessKey, Config().initialHappiness); }

void GameManager::SetHappiness(int value) {
  Store(kHappinessKey, value);
  onHappinessChanged(value);
}

void GameManager::AddHappiness(int count) { SetHappiness(Saturated(std::int64_t{happiness()} + count)); }

void GameManager::ReduceHappiness(int count) { SetHappiness(Saturated(std::int64_t{happiness()} - count)); }

int GameManager::GetFoodCount() { return Preferences::GetInt(kFoodKey, Config().initialFood); }

void GameManager::SetFoodCount(int count) {
  Store(kFoodKey, count);
  onFoodChanged(count);
}

void GameManager::AddFoodCount(int count) { SetFoodCount(Saturated(std::int64_t{GetFoodCount()} + count)); }

int GameManager::GetBuildLevel(std::string_view building) {
  return Preferences::GetIntWithin(building, kUnbuiltLevel, kUnbuiltLevel, kFullBuildLevel);
}

void GameManager::AddBuildLevel(std::string_view building) {
  // At the full level the same value is stored again.
  Store(building, std::min(GetBuildLevel(building) + 1, kFullBuildLevel));
}

int GameManager::GetTechTypeLevel(std::string_view branch) {
  // The number of rows in the branch is its highest level: four technologies allow 0 to 4. A
  // branch that has no rows stays at 0.
  return Preferences::GetIntWithin(branch, 0, 0, TechnologiesIn(branch));
}

void GameManager::AddTechTypeLevel(std::string_view branch) {
  Store(branch, std::min(GetTechTypeLevel(branch) + 1, TechnologiesIn(branch)));
}

}  // namespace jv
