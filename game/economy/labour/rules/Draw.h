#pragma once

#include <span>
#include <vector>

#include "game/economy/labour/rules/LuckyDrawSymbol.h"

namespace jv {

struct CommonConfigTemplate;

// What the draw remembers from spin to spin.
struct DrawCounters {
  // Counts the scripted spins from 1, and all later ones from 2001.
  int luckyDrawCount = 0;
  // The count at the last triple of a free spin, or at the last guaranteed spin.
  int randomStartSign = 0;
};

struct DrawWeights {
  static DrawWeights FromTable();

  // Of each face, on each reel of a free spin.
  std::vector<int> singleGoodsWeightList;
  // Of each combination that a guaranteed spin can show.
  std::vector<int> sureGoodsWeightList;
};

// The faces of the next spin, which moves the counters on. The first spins are scripted. The later ones are
// free, but a long run without a triple ends in a guaranteed combination. Throws at a bad table row.
Faces GetPreinstallResult(DrawCounters& counters, const DrawWeights& weights,
                          const CommonConfigTemplate& config);

// A position in the list, counted from 1, as likely as its weight says; -1 if the weights sum to less than 1.
int RandomByWeight(std::span<const int> weights);

}  // namespace jv
