/*
 * Regenerates food by a stored clock and shows the stock on a bar. Creation first adds what has
 * accrued, then starts a one-second tick if the stock is below the cap. A tick that finds food due
 * moves the clock and the stock together; once the bar has followed, the cap is judged again,
 * which restarts or ends the tick. The stock and the clock are kept by GameManager, not here.
 */
#include "game/economy/labour/FoodBar.h"

#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/GPFUtils.h"
#include "game/core/GameManager.h"

namespace jv {
namespace {

const ComponentType<FoodBar> kType("FoodBar");

constexpr const char* kCountdown = "RefreshFoodTime";
// Stored in place of a time while the stock is full, so 0 means no countdown, not a moment long
// ago.
constexpr double kStopped = 0;
constexpr float kBarTime = 0.5f;

double Now() { return GPFUtils::GetSecondsFormZeroYear(); }

// A clock ahead of now was counted under a wrong time that has since been put right. Left there, it would
// hold back every unit for as long as the time was wrong, so it starts again now.
double ClockNoLaterThan(double now) {
  const double clock = GameManager::GetTimeLastReward();
  // A stopped clock is 0 and passes through here unchanged, so callers can still tell it.
  if (clock <= now) return clock;
  Log::Warning("The food clock was {} s ahead of the device's time; it starts again now.", clock - now);
  GameManager::SaveTimeLastReward(now);
  return now;
}

}  // namespace

void FoodBar::OnCreate() {
  mClock = FoodClock::From(*GameManager::config);

  ccfoodHint_Text->SetText(GameManager::GetText("@10005", mClock.addFoodCountUnit));
  GameManager::SetTextSizeByEnglish(*ccfoodHint_Text, 17);
  GameManager::SetTextSizeByEnglish(*ccfoodTime_Text, 20);
  if (!GameManager::IsChinese()) cccountDown->transform.anchoredPosition.x = -8;

  // The stock changes at once and only the bar lags, so the judging that follows already sees the
  // added food.
  ResetFoodTimeAndCount();
  JudgeIsNeedCountDown();
}

void FoodBar::ResetFoodTimeAndCount() {
  const double now = Now();
  const double clock = ClockNoLaterThan(now);
  if (clock == kStopped) return AddFoodCountRefreshBar(0, false);

  const FoodClock::Accrual accrual = mClock.AccruedSince(clock, now);
  Log::Info("<color=yellow>后台经历的时间:{0},应该增长的Food值:{1}</color>", now - clock, accrual.periods);
  if (accrual.food < 1) return AddFoodCountRefreshBar(0, false);

  // Held until the return, so the clock and the stock change inside one batch.
  const Preferences::Batch oneSave;
  GameManager::SaveTimeLastReward(accrual.clock);
  AddFoodCountRefreshBar(accrual.food, true);
}

void FoodBar::JudgeIsNeedCountDown() {
  const bool belowCap = GameManager::GetFoodCount() < mClock.autoFoodMax;
  cccountDown->SetActive(belowCap);
  // Every call replaces the tick, so repeated calls do not leave two running.
  CancelInvoke(kCountdown);
  if (!belowCap) return GameManager::SaveTimeLastReward(kStopped);

  // A running clock is kept: food spent during a countdown does not start it over.
  if (GameManager::GetTimeLastReward() == kStopped) GameManager::SaveTimeLastReward(Now());
  RefreshFoodTime();
  InvokeRepeating(kCountdown, 1, 1, [this] { RefreshFoodTime(); });
}

void FoodBar::RefreshFoodTime() {
  const double now = Now();
  const double clock = ClockNoLaterThan(now);
  double seconds = mClock.SecondsLeft(clock, now);

  if (seconds <= 1) {
    // The food comes a second early, unless the game was paused: then it is overdue, perhaps several times.
    const FoodClock::Accrual accrual = mClock.AccruedSince(clock, now);
    if (accrual.periods >= 1) {
      GetReward(accrual.food, accrual.clock);
    } else {
      // No whole period has passed, so one unit is given and the next period counts from now.
      GetReward(mClock.addFoodCountUnit, now);
    }
  }
  // An overdue clock would show a negative time; GetReward has just moved it, so the text counts
  // from the new one.
  if (seconds < 0) seconds = mClock.SecondsLeft(GameManager::GetTimeLastReward(), now);
  ccfoodTime_Text->SetText(CountdownText(seconds));
}

void FoodBar::GetReward(int amount, double clock) {
  const Preferences::Batch oneSave;
  GameManager::SaveTimeLastReward(clock);
  AddAndJudge(amount, true);
}

void FoodBar::AddAndJudge(int amount, bool automatic) {
  AddFoodCountRefreshBar(amount, automatic, [this] { JudgeIsNeedCountDown(); });
}

void FoodBar::AddFoodCountRefreshBar(int amount, bool automatic, Callback callback) {
  const int old = GameManager::GetFoodCount();
  ShowCount(old);
  ccfoodProgress_Image->SetFillAmount(mClock.Fullness(old));
  if (amount == 0) mStartBtnEnable = old > 0;
  // Only regenerated food is held to the cap; other amounts pass whole.
  if (automatic) amount = mClock.Capped(old, amount);
  if (amount == 0) return;

  GameManager::AddFoodCount(amount);
  const int stock = GameManager::GetFoodCount();
  Log::Info("<color=green>★FoodCount从<{0}>增长到<{1}>★</color>", old, stock);

  // The change is what counts up, since a float cannot hold every stock.
  Tweens::Value(this, 0, static_cast<float>(stock - old), kBarTime, [this, old](float change) {
    // Rounding down works for a spend too: from 10 to 7, a change of -0.5 shows 9 and -3 shows 7.
    ShowCount(old + static_cast<int>(std::floor(change)));
  }).SetEase(Ease::Linear);
  Tweens::Fill(*ccfoodProgress_Image, mClock.Fullness(stock), kBarTime)
      .SetEase(Ease::Linear)
      .OnComplete([this, callback = std::move(callback)] {
        // Read afresh, since the stock may have changed while the bar moved.
        mStartBtnEnable = GameManager::GetFoodCount() > 0;
        if (callback) callback();
      });
}

void FoodBar::ShowCount(int count) {
  ccfoodCount_Text->SetText(fmt::format("{}/{}", count, mClock.autoFoodMax));
}

}  // namespace jv
