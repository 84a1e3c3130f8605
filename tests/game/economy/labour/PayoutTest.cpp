/*
 * Checks what three faces pay, what the log says of it, and how happiness raises the jade.
 * PayoutFor decides the result from the faces and the configured amounts, and LogResult then turns
 * both into lines. The happiness bonus is tested apart from them, first by the row it comes from
 * and then by its rounding.
 */
#include "game/economy/labour/rules/Payout.h"

#include <algorithm>

#include "game/core/config/Tables.h"
#include "game/economy/labour/SpinLog.h"
#include "game/economy/labour/rules/HappinessBonus.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using Face = LuckyDrawSymbol;
using PayoutTest = EngineTest;

TEST_F(PayoutTest, PaysEveryKindOfResultInAnyOrderOfTheReels) {
  CommonConfigTemplate config;
  // Each amount is different, so a wrong field shows in the result; 11 can only be one jade and
  // one jadeCong added together.
  config.GetOneJade = 1;
  config.GetTwoJade = 2;
  config.GetThreeJade = 4;
  config.GetOneJadeCong = 10;
  config.GetTwoJadeCong = 20;
  config.GetThreeJadeCong = 40;
  config.LuckyDrawAddFood = 7;

  constexpr Match kTriple = Match::triple;
  constexpr Match kPair = Match::pair;
  const std::pair<std::array<int, 3>, Payout> cases[] = {
      {{1, 1, 1}, {Face::food, 7, {}, kTriple}},
      {{2, 2, 2}, {Face::jade, 4, "twoTimes", kTriple}},
      {{3, 3, 3}, {Face::jadeCong, 40, "threeTimes", kTriple}},
      {{4, 4, 4}, {Face::bow, 0, {}, kTriple}},
      {{6, 6, 6}, {Face::badge, 0, {}, kTriple}},
      {{2, 2, 3}, {Face::jade, 2, "twoTimes", kPair}},
      {{2, 3, 3}, {Face::jadeCong, 20, "twoTimes", kPair}},
      {{1, 1, 2}, {Face::jade, 1, "oneTimes", kPair}},
      {{3, 5, 5}, {Face::jadeCong, 10, "oneTimes", kPair}},
      {{1, 1, 4}, {Face::none, 0, {}, kPair}},
      {{2, 4, 6}, {Face::jade, 1, "oneTimes"}},
      {{1, 3, 5}, {Face::jadeCong, 10, "oneTimes"}},
      {{2, 3, 5}, {Face::jadeCong, 11, "oneTimes"}},
      {{1, 4, 6}, {}},
  };
  // Copied, because the permutations reorder the numbers in place.
  for (auto [numbers, payout] : cases) {
    do {
      const Faces faces{Face{numbers[0]}, Face{numbers[1]}, Face{numbers[2]}};
      // The numbers of each case are in ascending order, which next_permutation needs to reach all
      // arrangements before it returns false.
      EXPECT_EQ(PayoutFor(faces, config), payout) << testing::PrintToString(numbers);
    } while (std::next_permutation(numbers.begin(), numbers.end()));
  }
}

TEST_F(PayoutTest, TheLogNamesATripleOrTheJadeAmongThreeDifferentFaces) {
  const CommonConfigTemplate config;
  const std::pair<Faces, std::vector<std::string>> cases[] = {
      {{Face::food, Face::food, Face::food}, {"获得米饭体力"}},
      {{Face::badge, Face::badge, Face::badge}, {"获得神徽/n"}},
      {{Face::jade, Face::bow, Face::jadeCong}, {"老虎机获得玉壁", "老虎机获得玉琮"}},
      {{Face::jade, Face::jade, Face::jadeCong}, {}},
      {{Face::food, Face::bow, Face::shield}, {}},
  };
  for (const auto& [faces, lines] : cases) {
    // The log keeps the lines of earlier cases, so only the increase belongs to this one.
    const int before = Logged("<color=green>");
    LogResult(faces, PayoutFor(faces, config));
    EXPECT_EQ(Logged("<color=green>") - before, std::ssize(lines)) << testing::PrintToString(faces);
    for (const std::string& line : lines) EXPECT_EQ(Logged("<color=green>" + line), 1) << line;
  }
}

TEST_F(PayoutTest, TheBonusIsThatOfTheLastRowReachedBeforeAGap) {
  WriteAsset("tables/LuckyDrawTemplate.txt",
             "4001%^%1000%^%10%-%\n4002%^%9000%^%900%-%\n4003%^%2500%^%50%-%\n4005%^%7000%^%0");
  // A row's value is in hundredths of a percent, so 1000 gives 110. Rows count in key order and
  // the last one reached wins: at 900 both 4002 and 4003 are reached, and 4003 gives 125. Row 4004
  // is absent, so 4005 is not read, though its threshold of 0 would suit everyone.
  for (const auto& [happiness, percent] : {std::pair{9, 100}, {10, 110}, {49, 110}, {50, 125}, {900, 125}}) {
    EXPECT_EQ(GetHappinessLevelAddRate(happiness).percent(), percent) << happiness;
  }
}

TEST_F(PayoutTest, TheBonusIsCutInSinglePrecision) {
  EXPECT_EQ(HappinessBonus{1000}.AppliedTo(7), 7);
  // In single precision 1.05 is slightly less than that, and the product falls just below 105, so
  // the cut gives 104. The product for 1.3 rounds to 130 exactly and loses nothing.
  EXPECT_EQ(HappinessBonus{500}.AppliedTo(100), 104);
  EXPECT_EQ(HappinessBonus{3000}.AppliedTo(100), 130);
}

}  // namespace
}  // namespace jv
