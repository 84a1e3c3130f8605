/*
 * Plays the shipped tables with simulated players and holds the outcome to bounds, then checks the
 * tables themselves: the opening draws, the costs, the happiness ladder and the packs. The long
 * test seeds the generator for each of 200 players, gathers one figure per player in parallel
 * lists and hands each list to ExpectAllWithin. A single player outside the bounds fails it,
 * whatever the mean. The table checks walk numbered keys until one is missing.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "game/economy/labour/rules/HappinessBonus.h"
#include "game/economy/labour/rules/Payout.h"
#include "tests/game/economy/balance/SimulatedPlayer.h"
#include "tests/support/EngineTest.h"

// The bounds that the shipped tables are tuned to. The figures are printed, for whoever tunes them next.

namespace jv {
namespace {

using BalanceTest = EngineTest;

// Expects every player's figure to lie within the bounds.
void ExpectAllWithin(const char* what, const std::vector<double>& figures, double lowest, double highest) {
  // Needs at least one figure, as both ends are dereferenced below.
  const auto [least, most] = std::minmax_element(figures.begin(), figures.end());
  const double mean =
      std::accumulate(figures.begin(), figures.end(), 0.0) / static_cast<double>(figures.size());
  fmt::print("{}: {:.3g} to {:.3g}, mean {:.3g}\n", what, *least, *most, mean);
  EXPECT_GE(*least, lowest) << what;
  EXPECT_LE(*most, highest) << what;
}

int LongestDaysWithoutPurchase(const SimulatedPlayer& player) {
  int longest = 0;
  // Starting at -1 counts the days before the first purchase as well. Purchases on days 0, 0 and 3
  // give gaps of 0, -1 and 2, and the maximum drops the negative one. Days after the last purchase
  // are not looked at.
  int lastDay = -1;
  for (const auto& purchase : player.purchases) {
    longest = std::max(longest, purchase.day - lastDay - 1);
    lastDay = purchase.day;
  }
  return longest;
}

// The first day with the highest bonus there is, or -1.
int DayOfTopBonus(const SimulatedPlayer& player) {
  // The largest possible happiness finds the top bonus without naming its threshold.
  const int top = GetHappinessLevelAddRate(std::numeric_limits<int>::max()).weight;
  for (const auto& purchase : player.purchases) {
    if (GetHappinessLevelAddRate(purchase.happinessAfter).weight == top) return purchase.day;
  }
  return -1;
}

TEST_F(BalanceTest, APlayerWhoNeverPaysFinishesInAboutAMonthWithoutDullDays) {
  std::vector<double> firstSitting, days, dullDays, paying, foodReturn, topBonus;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    // Seeding before the player is made lets a failing seed be replayed.
    Random::Seed(seed);
    SimulatedPlayer player;
    player.Visit(0, 8);
    firstSitting.push_back(static_cast<double>(player.purchases.size()));

    constexpr int kHours[] = {8, 13, 20};
    // Visit 0 took place above, so this goes on at 13 o'clock on day 0, and visit 3 is 8 o'clock
    // on day 1. The limit of 300 visits, 100 days, ends a game that can't be finished.
    for (int visit = 1; visit < 300 && !player.finished(); ++visit)
      player.Visit(visit / 3, kHours[visit % 3]);
    ASSERT_TRUE(player.finished()) << "seed " << seed;

    // Days count from 0, so the last purchase's day is one less than the number of days played.
    days.push_back(player.purchases.back().day + 1);
    dullDays.push_back(LongestDaysWithoutPurchase(player));
    paying.push_back(1.0 * player.payingSpins / player.spins);
    foodReturn.push_back(1.0 * player.foodWon / player.spins);
    // A player who never got the top bonus has day -1 and so a share of 0, which falls below the
    // lower bound.
    topBonus.push_back((DayOfTopBonus(player) + 1) / days.back());
  }
  ExpectAllWithin("purchases of the first sitting", firstSitting, 5, 15);
  ExpectAllWithin("days to finish", days, 20, 35);
  ExpectAllWithin("days in a row without a purchase", dullDays, 0, 1);
  ExpectAllWithin("share of spins that pay", paying, 0.45, 0.57);
  ExpectAllWithin("food won for each food spent", foodReturn, 0.1, 0.5);
  ExpectAllWithin("share of the days before the top bonus", topBonus, 0.8, 0.99);
}

TEST_F(BalanceTest, TheOpeningBuysAFirstStepAndShowsASmallWinABigWinAndFood) {
  const auto& config = CommonConfigTemplate::Require(1001);
  EXPECT_GE(config.initialJade, BuildTemplate::Require(1001).jadeCount);

  std::vector<int> jadeWins;
  int foodTriples = 0;
  // The loop has no step of its own: the draw moves the count on in the counters it is given.
  for (DrawCounters counters; counters.luckyDrawCount < config.readFixedConfingSum;) {
    const Payout payout = PayoutFor(GetPreinstallResult(counters, DrawWeights::FromTable(), config), config);
    if (payout.paysJade()) jadeWins.push_back(payout.amount);
    foodTriples += payout.paysFood();
  }
  EXPECT_THAT(jadeWins, testing::Contains(config.GetOneJade));
  // A big win is one of at least GetThreeJade, so larger amounts pass too.
  EXPECT_THAT(jadeWins, testing::Contains(testing::Ge(config.GetThreeJade)));
  EXPECT_GE(foodTriples, 1);
}

TEST_F(BalanceTest, CostsRiseAlongEachBuildingAndBranch) {
  for (const auto& [name, line] : ShippedImprovements()) {
    for (std::size_t i = 1; i < line.size(); ++i) EXPECT_GT(line[i].price, line[i - 1].price) << name;
  }
}

TEST_F(BalanceTest, EachRungOfTheLadderIsHigherAndShowsItsRoundPercentage) {
  int below = 0;
  for (int key = 4001; const LuckyDrawTemplate* rung = LuckyDrawTemplate::Tem(key); ++key) {
    const int percent = GetHappinessLevelAddRate(std::stoi(rung->Config)).percent();
    // A weight of 1500, for instance, has to show as 100 + 15 = 115 percent.
    EXPECT_EQ(percent, 100 + rung->Weight / 100) << key;
    EXPECT_GT(percent, below) << key;
    below = percent;
  }
  // Also fails if no rung was found, since below would still be 0.
  EXPECT_GT(below, 100);
}

TEST_F(BalanceTest, ADearerPackGivesMoreForTheMoney) {
  for (const char* kind : {"jade", "food"}) {
    double cheaper = 0;
    // Keys are the kind and a two-digit number, such as "jade01", and the first missing one ends
    // the list.
    for (int n = 1; const StoreTemplate* pack = StoreTemplate::Tem(fmt::format("{}{:02}", kind, n)); ++n) {
      const double value = pack->Count / std::stod(pack->Price);
      EXPECT_GT(value, cheaper) << pack->key;
      cheaper = value;
    }
    // Without a single pack the loop would check nothing, and this catches that.
    EXPECT_GT(cheaper, 0) << kind;
  }
}

}  // namespace
}  // namespace jv
