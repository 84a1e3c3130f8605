/*
 * Sets up the shared player state once, and holds two small helpers for counter texts and node
 * lookup.
 */
#include "game/core/GameManager.h"

#include "game/core/OwedReward.h"
#include "game/core/config/Tables.h"

namespace jv {

void GameManager::Init() {
  if (Initialize) return;
  config = &CommonConfigTemplate::Require("1001");
  Initialize = true;
  LoadSignin();
  MendResources();
  MendGuide();
  OwedReward::PayAll();
}

std::string GameManager::KM(int number) {
  if (number < 1000) return std::to_string(number);
  // Thousands are cut after their first decimal; millions are rounded to it.
  const bool millions = number >= 1'000'000;
  // Counted in tenths: 1550 gives 15 and "1.5K", 1,550,000 gives 16 and "1.6M", 999,999 gives 9999
  // and "999.9K". The 64-bit sum keeps the added half from overflowing near the top of int.
  const std::int64_t tenths = millions ? (std::int64_t{number} + 50'000) / 100'000 : number / 100;
  const std::string decimal = tenths % 10 == 0 ? "" : fmt::format(".{}", tenths % 10);
  return fmt::format("{}{}{}", tenths / 10, decimal, millions ? 'M' : 'K');
}

Node* GameManager::FindGameObjectByNameInAllParent(Node* node, std::string_view name) {
  Node* ancestor = node ? node->parent() : nullptr;
  while (ancestor && ancestor->name != name) ancestor = ancestor->parent();
  return ancestor;
}

}  // namespace jv
