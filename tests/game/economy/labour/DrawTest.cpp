/*
 * Runs the draw rules on a small table through the three phases of a player's spins: the script,
 * the free spins by weight, and the guaranteed row that breaks a run without a triple. Draw passes
 * the same counters each time, so the phase follows from the spins before it or from counters that
 * a test sets by hand.
 */
#include "game/economy/labour/rules/Draw.h"

#include <gmock/gmock.h>

#include <map>

#include "game/core/config/Tables.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using Face = LuckyDrawSymbol;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Two scripted spins. No guaranteed row is a triple, and free spins show only shields and badges.
class DrawTest : public EngineTest {
 protected:
  DrawTest() {
    WriteAsset("tables/LuckyDrawTemplate.txt",
               "1001%^%0%^%2_2_2%-%\n1002%^%0%^%4_1_3%-%\n3001%^%0%^%1_2_7%-%\n3002%^%0%^%1_2_3");
    // Matches the two scripted rows, 1001 and 1002; the third spin is therefore the first free
    // one.
    config.readFixedConfingSum = 2;
    config.luckyDrawResetPara = 5;
  }

  Faces Draw() { return GetPreinstallResult(counters, weights, config); }

  // Row 3002, which the second weight list selects. Free spins cannot show these faces, so
  // equality with it proves a guarantee.
  static constexpr Faces kGuaranteed{Face::food, Face::jade, Face::jadeCong};
  CommonConfigTemplate config;
  DrawWeights weights{{0, 0, 0, 0, 1, 1}, {0, 1, 0, 0, 0, 0}};
  DrawCounters counters;
};

TEST_F(DrawTest, FollowsTheScriptAndThenJumpsToTheFreeSpins) {
  EXPECT_THAT(Draw(), ElementsAre(Face::jade, Face::jade, Face::jade));
  EXPECT_THAT(Draw(), ElementsAre(Face::bow, Face::food, Face::jadeCong));
  EXPECT_EQ(counters.luckyDrawCount, 2);
  EXPECT_EQ(counters.randomStartSign, 0);

  EXPECT_THAT(Draw(), testing::Each(testing::AnyOf(Face::shield, Face::badge)));
  EXPECT_EQ(counters.luckyDrawCount, 2001);
  EXPECT_EQ(counters.randomStartSign, 2001);
}

TEST_F(DrawTest, GuaranteesTheFifthSpinAfterEachTripleOrGuarantee) {
  counters = {2001, 2001};
  int sinceLast = 0;
  int guarantees = 0;
  int triples = 0;
  for (int spin = 0; spin < 500; ++spin) {
    const Faces faces = Draw();
    // The count includes the current spin: four spins without a triple make the fifth a guarantee,
    // and no earlier one may be.
    ASSERT_EQ(faces == kGuaranteed, ++sinceLast == 5) << "spin " << spin;
    guarantees += faces == kGuaranteed;
    triples += IsTriple(faces);
    if (faces == kGuaranteed || IsTriple(faces)) sinceLast = 0;
  }
  EXPECT_GT(guarantees, 10);
  EXPECT_GT(triples, 10);
}

TEST_F(DrawTest, PicksInProportionToTheWeights) {
  std::map<int, int> picks;
  // Answers are positions counted from one. The weights add up to 4, so position 3 with weight 2
  // gets half of the 8000 picks, and zero weights get none.
  for (int i = 0; i < 8000; ++i) ++picks[RandomByWeight(std::array{1, 0, 2, 0, 0, 1})];
  EXPECT_EQ(picks.size(), 3U);
  EXPECT_NEAR(picks[1], 2000, 150);
  EXPECT_NEAR(picks[3], 4000, 150);
  EXPECT_NEAR(picks[6], 2000, 150);
  EXPECT_EQ(RandomByWeight(std::array{0, 0, 0}), -1);
}

TEST_F(DrawTest, NamesTheRowsThatItCannotUse) {
  const auto drawGuaranteed = [this] {
    // Nine spins past the start exceed the reset of five, so the next draw has to use a guaranteed
    // row.
    counters = {2010, 2001};
    Draw();
  };
  // Selects row 3001, whose 7 is not a face.
  weights.sureGoodsWeightList = {1};
  EXPECT_THAT(drawGuaranteed, ThrowsMessage<std::runtime_error>(HasSubstr("1_2_7")));
  weights.sureGoodsWeightList = {0};
  EXPECT_THAT(drawGuaranteed, ThrowsMessage<std::runtime_error>(HasSubstr("from 3001 have no weight")));
}

}  // namespace
}  // namespace jv
