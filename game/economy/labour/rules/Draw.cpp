/*
 * Decides the faces of a spin from the table and the saved counters. GetPreinstallResult takes a
 * scripted row first, then rolls each reel by weight, and falls back on a weighted row of the
 * guaranteed group when triples stay away too long. A malformed row or a group without weight
 * throws instead of giving faces.
 */
#include "game/economy/labour/rules/Draw.h"

#include <numeric>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/core/config/Tables.h"

namespace jv {
namespace {

// Row n of a group has the key of the group plus n.
constexpr int kScriptedRows = 1000;
constexpr int kFaceRows = 2000;
constexpr int kGuaranteedRows = 3000;

constexpr int kFirstFreeCount = 2001;

std::vector<int> WeightsOf(int group) {
  std::vector<int> weights;
  for (int n = 1; n <= kFaceCount; ++n) weights.push_back(LuckyDrawTemplate::Require(group + n).Weight);
  return weights;
}

// Turns "2_2_1" into jade, jade, food. The length is tested first, so a short text is never
// indexed past its end.
Faces FacesOfRow(int key) {
  const std::string& text = LuckyDrawTemplate::Require(key).Config;
  const auto isFace = [&](int at) { return text[at] >= '1' && text[at] < '1' + kFaceCount; };
  if (text.size() != 5 || text[1] != '_' || text[3] != '_' || !isFace(0) || !isFace(2) || !isFace(4)) {
    throw std::runtime_error(
        fmt::format("Row {} of LuckyDrawTemplate holds \"{}\"; write three faces, as in 2_2_1", key, text));
  }
  const auto face = [&](int at) { return static_cast<LuckyDrawSymbol>(text[at] - '0'); };
  return {face(0), face(2), face(4)};
}

int PickRow(const std::vector<int>& weights, int group) {
  const int picked = RandomByWeight(weights);
  if (picked > 0) return picked;
  throw std::runtime_error(
      fmt::format("The rows of LuckyDrawTemplate from {} have no weight; give them some", group + 1));
}

LuckyDrawSymbol GetRandmConfigByWeight(const DrawWeights& weights) {
  return static_cast<LuckyDrawSymbol>(PickRow(weights.singleGoodsWeightList, kFaceRows));
}

Faces GetRandomGoodsByWeight(const DrawWeights& weights) {
  return FacesOfRow(kGuaranteedRows + PickRow(weights.sureGoodsWeightList, kGuaranteedRows));
}

}  // namespace

DrawWeights DrawWeights::FromTable() { return {WeightsOf(kFaceRows), WeightsOf(kGuaranteedRows)}; }

Faces GetPreinstallResult(DrawCounters& counters, const DrawWeights& weights,
                          const CommonConfigTemplate& config) {
  int& count = counters.luckyDrawCount;
  int& runStart = counters.randomStartSign;

  ++count;
  if (count <= config.readFixedConfingSum) return FacesOfRow(kScriptedRows + count);
  // Moves the count to 2001 at the first spin after the script, and starts the run there.
  if (count < kFirstFreeCount - 1) count = runStart = kFirstFreeCount;

  // With a luckyDrawResetPara of 10 and a run from 2001, spins 2002 to 2010 are free and 2011 is
  // guaranteed. A triple at 2005 would put that off to 2015.
  if (count - runStart >= config.luckyDrawResetPara) {
    runStart = count;
    return GetRandomGoodsByWeight(weights);
  }
  Faces faces{};
  for (LuckyDrawSymbol& face : faces) face = GetRandmConfigByWeight(weights);
  if (IsTriple(faces)) runStart = count;
  return faces;
}

int RandomByWeight(std::span<const int> weights) {
  // Rolls from 1 to the sum and takes the weights off in turn. For weights 2, 0, 3, rolls 1 and 2
  // give position 1 and rolls 3 to 5 give position 3; a weight of 0 is never picked.
  int rest = Random::Range(1, std::accumulate(weights.begin(), weights.end(), 0) + 1);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    rest -= weights[i];
    if (rest <= 0) return static_cast<int>(i) + 1;
  }
  return -1;
}

}  // namespace jv
