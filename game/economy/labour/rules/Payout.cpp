#include "game/economy/labour/rules/Payout.h"

#include <algorithm>

#include "game/core/config/Tables.h"

namespace jv {

Payout PayoutFor(const Faces& faces, const CommonConfigTemplate& config) {
  using Face = LuckyDrawSymbol;
  const auto discs = std::count(faces.begin(), faces.end(), Face::jade);
  const auto tubes = std::count(faces.begin(), faces.end(), Face::jadeCong);

  // The grandest animation is kept for the tubes.
  if (tubes == 3) return {Face::jadeCong, config.GetThreeJadeCong, "threeTimes"};
  if (discs == 3) return {Face::jade, config.GetThreeJade, "twoTimes"};
  if (IsTriple(faces)) return {faces[0], faces[0] == Face::food ? config.LuckyDrawAddFood : 0};

  if (tubes == 2) return {Face::jadeCong, config.GetTwoJadeCong, "twoTimes"};
  if (discs == 2) return {Face::jade, config.GetTwoJade, "twoTimes"};

  const int forDisc = discs == 1 ? config.GetOneJade : 0;
  if (tubes == 1) return {Face::jadeCong, config.GetOneJadeCong + forDisc, "oneTimes"};
  if (discs == 1) return {Face::jade, forDisc, "oneTimes"};
  return {};
}

}  // namespace jv
