/*
 * Finds the happiness bonus by walking the ladder's rows from 4001 up to the first gap, or to
 * 4050.
 */
#include "game/economy/labour/rules/HappinessBonus.h"

#include <string>

#include "game/core/config/Tables.h"

namespace jv {

HappinessBonus GetHappinessLevelAddRate(int happiness) {
  constexpr int kFirstRow = 4001;
  constexpr int kLastRow = 4050;

  HappinessBonus bonus;
  for (int key = kFirstRow; key <= kLastRow; ++key) {
    const LuckyDrawTemplate* row = LuckyDrawTemplate::Tem(key);
    if (!row) break;
    // Later matches overwrite earlier ones, so thresholds must rise with the key. Below the first
    // threshold the weight stays 0.
    if (std::stoi(row->Config) <= happiness) bonus.weight = row->Weight;
  }
  return bonus;
}

}  // namespace jv
