/*
 * Plays visits with the game's rules and tables, keeping jade, food and happiness as plain
 * numbers. A visit signs in and then repeats one round: add the food grown since the last round,
 * buy the cheapest improvement if the jade suffices, otherwise spend a food on a spin. It ends
 * when time, food or improvements run out. The clock carries over between visits, so food grows
 * while the player is away.
 */
#include "tests/game/economy/balance/SimulatedPlayer.h"

#include <algorithm>

#include "game/economy/buildings/BuildRules.h"
#include "game/economy/labour/rules/HappinessBonus.h"
#include "game/economy/labour/rules/Payout.h"

namespace jv {
namespace {

constexpr double kSittingSeconds = 600;
// With the win's animation, and with the way to the other panel and back.
constexpr double kSpinSeconds = 4.5;
constexpr double kPurchaseSeconds = 15;

template <class Table>
void AddLines(ImprovementLines& lines) {
  // Rows join their line in table order, which becomes the buying order.
  for (const Table* row : Table::Dic()) lines[row->Type].push_back({row->jadeCount, row->happiness});
}

}  // namespace

ImprovementLines ShippedImprovements() {
  ImprovementLines lines;
  AddLines<BuildTemplate>(lines);
  AddLines<TechnologyTemplate>(lines);
  return lines;
}

void SimulatedPlayer::Visit(int day, int hour) {
  const double start = (day * 24 + hour) * 3600.0;
  // The guide has a new player build first, and only then lets the sign-in come up.
  if (purchases.empty()) Buy(mLines.find(BuildKeyOf(1)), day);
  SignIn(day);
  for (double now = start; now < start + kSittingSeconds && !finished();) {
    Regenerate(now);
    // CheapestLine needs a line to choose from, which the loop's finished() check guarantees.
    if (Buy(CheapestLine(), day)) {
      now += kPurchaseSeconds;
    } else if (mFood > 0) {
      Spin();
      now += kSpinSeconds;
    } else {
      return;
    }
  }
}

void SimulatedPlayer::SignIn(int day) {
  const auto gifts = SigninTemplate::Lis();
  // On day 0 the first visit raises mSignIns to 1, so later visits that day get nothing. The
  // second condition stops at the end of the gift list.
  if (mSignIns > day || mSignIns == std::ssize(gifts)) return;
  const SigninTemplate& gift = *gifts[static_cast<std::size_t>(mSignIns++)];
  mJade += gift.jadeRewardCount;
  mFood += gift.foodRewardCount;
}

void SimulatedPlayer::Regenerate(double now) {
  const FoodClock::Accrual accrual = mFoodClock.AccruedSince(mClock, now);
  mFood += mFoodClock.Capped(mFood, accrual.food);
  // Below the maximum, the accrual's own clock is kept so that time towards the next food isn't
  // lost. Once full, the clock moves to now, and time spent full earns nothing.
  mClock = mFood < mFoodClock.autoFoodMax ? accrual.clock : now;
}

void SimulatedPlayer::Spin() {
  const Payout payout = PayoutFor(GetPreinstallResult(mCounters, mWeights, mConfig), mConfig);
  const int jade = payout.paysJade() ? GetHappinessLevelAddRate(mHappiness).AppliedTo(payout.amount) : 0;
  const int food = payout.paysFood() ? payout.amount : 0;
  mJade += jade;
  // One food pays for the spin. Visit calls this only with food left, so the stock can't go
  // negative.
  mFood += food - 1;

  ++spins;
  payingSpins += payout.amount > 0;
  foodWon += food;
}

ImprovementLines::iterator SimulatedPlayer::CheapestLine() {
  // Reading front() relies on Buy removing a line as soon as it is empty.
  return std::min_element(mLines.begin(), mLines.end(), [](const auto& a, const auto& b) {
    return a.second.front().price < b.second.front().price;
  });
}

bool SimulatedPlayer::Buy(ImprovementLines::iterator line, int day) {
  const Improvement next = line->second.front();
  if (next.price > mJade) return false;

  mJade -= next.price;
  mHappiness += next.happiness;
  purchases.push_back({day, mHappiness});
  line->second.pop_front();
  // The iterator is invalid after this, so callers must not use it again.
  if (line->second.empty()) mLines.erase(line);
  return true;
}

}  // namespace jv
