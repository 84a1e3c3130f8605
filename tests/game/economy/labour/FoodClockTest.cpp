/*
 * Checks the food arithmetic without a panel: what an absence earns, where the clock then stands,
 * and how much fits under the cap.
 */
#include "game/economy/labour/rules/FoodClock.h"

#include <gtest/gtest.h>

namespace jv {
namespace {

// Five food a minute, up to 100.
constexpr FoodClock kClock{1, 5, 100};
constexpr double kStart = 8e8;

TEST(FoodClockTest, EarnsWholePeriodsAndKeepsTheRest) {
  // A negative absence earns nothing and lengthens the wait: 15 seconds back gives 75, shown as
  // 1:15. A huge one is capped at 100 food but keeps its rest of 55, so 0:05 remains.
  const struct {
    double away;
    int food;
    const char* countdown;
  } cases[] = {{0, 0, "1:00"},   {59, 0, "0:01"},      {60, 5, "1:00"},         {200, 15, "0:40"},
               {-15, 0, "1:15"}, {-7200, 0, "121:00"}, {6e11 + 55, 100, "0:05"}};
  for (const auto& [away, food, countdown] : cases) {
    const FoodClock::Accrual accrual = kClock.AccruedSince(kStart, kStart + away);
    EXPECT_EQ(accrual.food, food) << away;
    EXPECT_EQ(CountdownText(kClock.SecondsLeft(accrual.clock, kStart + away)), countdown) << away;
  }
}

TEST(FoodClockTest, StopsAtTheCapAndTakesNothingFromALargerStock) {
  EXPECT_EQ(kClock.Capped(50, 15), 15);
  EXPECT_EQ(kClock.Capped(95, 15), 5);
  EXPECT_EQ(kClock.Capped(320, 15), 0);
}

}  // namespace
}  // namespace jv
