/*
 * Computes food regeneration from instants passed in, without reading the time or changing any
 * stock. AccruedSince tells what was earned and Capped how much of it the stock can take, so a
 * caller needs both.
 */
#include "game/economy/labour/rules/FoodClock.h"

#include <algorithm>
#include <cmath>

#include "game/core/config/Tables.h"

namespace jv {
namespace {

constexpr float kSecondsPerMinute = 60;

}  // namespace

FoodClock FoodClock::From(const CommonConfigTemplate& config) {
  return {static_cast<float>(config.LuckyDrawTimeUnit), config.LuckyDrawFoodUnit, config.LuckyDrawFoodMax};
}

FoodClock::Accrual FoodClock::AccruedSince(double clock, double now) const {
  const double period = minutesUnit * kSecondsPerMinute;
  // With a period of 300 seconds and 750 gone by, this gives 2 periods; the clock moves on by 600
  // and the other 150 count towards the next.
  const double periods = std::floor((now - clock) / period);
  if (periods < 1) return {periods, 0, clock};
  // Capped while it is still a double, which no absence can overflow.
  const double food = std::min<double>(periods * addFoodCountUnit, autoFoodMax);
  return {periods, static_cast<int>(food), clock + periods * period};
}

double FoodClock::SecondsLeft(double clock, double now) const {
  return std::nearbyint(minutesUnit * kSecondsPerMinute - (now - clock));
}

int FoodClock::Capped(int stock, int food) const {
  // A stock of 8 under a cap of 10 takes 2 of 5 food. A negative stock counts as 0.
  return stock >= autoFoodMax ? 0 : std::min(food, autoFoodMax - std::max(stock, 0));
}

float FoodClock::Fullness(int stock) const {
  return std::clamp(static_cast<float>(stock) / static_cast<float>(autoFoodMax), 0.0f, 1.0f);
}

std::string CountdownText(double seconds) {
  // Minutes are truncated because the format rounds: 119 seconds would otherwise read 2:59 instead
  // of 1:59.
  return fmt::format("{:.0f}:{:02.0f}", std::trunc(seconds / kSecondsPerMinute),
                     std::fmod(seconds, kSecondsPerMinute));
}

}  // namespace jv
