/*
 * Follows the food bar of the open labour panel as time passes in three ways: before opening,
 * frame by frame, and by jumps of the wall clock. OpenAfter saves a stock and a clock, and
 * ClockMovedBy then tells how far the panel has advanced that saved clock. Whole minutes move it
 * and grant five food each, while the rest goes on counting.
 */
#include <fmt/core.h>

#include "engine/core/WallClock.h"
#include "framework/util/GPFUtils.h"
#include "tests/game/economy/labour/WorkPanelFixture.h"

namespace jv {
namespace {

class FoodBarTest : public WorkPanelFixture {
 protected:
  // Opening takes two seconds, and the countdown has last been written one second before their end.
  void OpenAfter(double secondsAway, int stock) {
    mClock = GPFUtils::GetSecondsFormZeroYear() - secondsAway;
    Open(fmt::format(R"("FoodCount": {}, "LastReward": "{:.0f}")", stock, mClock));
  }
  double ClockMovedBy() const { return std::stod(Saved("LastReward")) - mClock; }

 private:
  double mClock = 0;
};

TEST_F(FoodBarTest, CatchesUpAtOpeningAndThenCountsDownToTheNextFood) {
  OpenAfter(200, 50);
  // 200 seconds hold three whole periods, which give 15 food and move the clock by 180. The other
  // 20 and the time of opening leave 38.
  EXPECT_EQ(TextOf("foodCount"), "65/100");
  EXPECT_EQ(ClockMovedBy(), 180);
  EXPECT_EQ(TextOf("foodTime"), "0:38");

  RunFor(35);
  EXPECT_EQ(Saved("FoodCount"), "65");
  RunFor(4);
  EXPECT_EQ(TextOf("foodCount"), "70/100");
}

TEST_F(FoodBarTest, StopsTheClockAtTheCapUntilASpinMakesRoom) {
  OpenAfter(7e8, 97);
  EXPECT_EQ(TextOf("foodCount"), "100/100");
  // Zero stands for a stopped clock, so time spent at the cap earns nothing later.
  EXPECT_EQ(Saved("LastReward"), "0");
  EXPECT_FALSE(Find("countDown").activeSelf());

  Tap(Find("startBtn"));
  RunFor(0.6);
  EXPECT_TRUE(Find("countDown").activeSelf());
  // The spin's cost makes room, and the countdown starts from a full minute.
  EXPECT_EQ(TextOf("foodTime"), "1:00");
}

TEST_F(FoodBarTest, GrantsEveryPeriodThatPassedWhileTheGameWasPaused) {
  OpenAfter(0, 10);
  WallClock::Set(WallClock::Now() + std::chrono::seconds(200));
  RunFor(1);
  EXPECT_EQ(Saved("FoodCount"), "25");
  EXPECT_EQ(ClockMovedBy(), 180);
  EXPECT_TRUE(TextOf("foodTime").starts_with("0:3")) << TextOf("foodTime");

  // A single period keeps the part of the next one, too.
  WallClock::Set(WallClock::Now() + std::chrono::seconds(80));
  // About 20 seconds were left over, and with these 80 they make one period and a new rest.
  RunFor(2);
  EXPECT_EQ(Saved("FoodCount"), "30");
  EXPECT_EQ(ClockMovedBy(), 240);

  WallClock::Set(WallClock::Now() + std::chrono::hours(9));
  RunFor(2);
  EXPECT_EQ(TextOf("foodCount"), "100/100");
  EXPECT_EQ(Saved("LastReward"), "0");
}

TEST_F(FoodBarTest, AClockThatWasSetBackAddsNothingAndStartsAgainNow) {
  OpenAfter(-600, 10);
  EXPECT_EQ(TextOf("foodCount"), "10/100");
  // The saved clock lay 600 seconds ahead. It is put back to the moment of opening, a second after
  // it was computed, hence 599.
  EXPECT_EQ(ClockMovedBy(), -599);
  EXPECT_EQ(TextOf("foodTime"), "0:59");
  EXPECT_EQ(Logged("food clock"), 1);
}

}  // namespace
}  // namespace jv
