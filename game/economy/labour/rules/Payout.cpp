/*
 * Turns three faces into one payout by counting discs and tubes and testing the richest
 * combinations first: threes, then pairs, then single faces. The order of the tests matters, since
 * the first that fits decides the result.
 */
#include "game/economy/labour/rules/Payout.h"

#include <algorithm>

#include "game/core/config/Tables.h"

namespace jv {
namespace {

Match MatchOf(const Faces& faces) {
  if (IsTriple(faces)) return Match::triple;
  return faces[0] == faces[1] || faces[1] == faces[2] || faces[0] == faces[2] ? Match::pair
                                                                              : Match::allDifferent;
}

}  // namespace

Payout PayoutFor(const Faces& faces, const CommonConfigTemplate& config) {
  using Face = LuckyDrawSymbol;
  const Match match = MatchOf(faces);
  const auto pays = [match](Face result, int amount, std::string_view animation = {}) {
    return Payout{result, amount, animation, match};
  };
  const auto discs = std::count(faces.begin(), faces.end(), Face::jade);
  const auto tubes = std::count(faces.begin(), faces.end(), Face::jadeCong);

  // The grandest animation is kept for the tubes.
  if (tubes == 3) return pays(Face::jadeCong, config.GetThreeJadeCong, "threeTimes");
  if (discs == 3) return pays(Face::jade, config.GetThreeJade, "twoTimes");
  // Triples of other faces keep their face as the result, but only food has an amount.
  if (match == Match::triple) return pays(faces[0], faces[0] == Face::food ? config.LuckyDrawAddFood : 0);

  // The third face adds nothing to a pair: two tubes and a disc pay GetTwoJadeCong alone.
  if (tubes == 2) return pays(Face::jadeCong, config.GetTwoJadeCong, "twoTimes");
  if (discs == 2) return pays(Face::jade, config.GetTwoJade, "twoTimes");

  const int forDisc = discs == 1 ? config.GetOneJade : 0;
  // One tube and one disc are paid together, under the tube's name.
  if (tubes == 1) return pays(Face::jadeCong, config.GetOneJadeCong + forDisc, "oneTimes");
  if (discs == 1) return pays(Face::jade, forDisc, "oneTimes");
  // Two bows and a shield end here: no result, though match still says pair.
  return pays(Face::none, 0);
}

}  // namespace jv
