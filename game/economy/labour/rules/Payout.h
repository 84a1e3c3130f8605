#pragma once

#include <string_view>

#include "game/economy/labour/rules/LuckyDrawSymbol.h"

namespace jv {

struct CommonConfigTemplate;

// How many of the three faces are alike.
enum class Match { allDifferent, pair, triple };

struct Payout {
  bool paysJade() const { return result == LuckyDrawSymbol::jade || result == LuckyDrawSymbol::jadeCong; }
  bool paysFood() const { return result == LuckyDrawSymbol::food; }
  bool operator==(const Payout&) const = default;

  // The face that the spin counts for, if any.
  LuckyDrawSymbol result = LuckyDrawSymbol::none;
  int amount = 0;
  // The skeletal animation in "jade/" that shows a win of jade.
  std::string_view animation{};
  Match match = Match::allDifferent;
};

// What three faces pay before the happiness bonus.
Payout PayoutFor(const Faces& faces, const CommonConfigTemplate& config);

}  // namespace jv
