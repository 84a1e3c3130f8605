/*
 * Keeps a second set of books for jade, happiness and food, and compares them with the game's. It
 * starts from the present totals, adds what levels, gifts, purchases and spins should change, and
 * insists that the game agrees. Jade must match exactly, happiness may lag behind what was earned,
 * and food must stay under a bound, since its gains can't all be timed. Balance does this after
 * each frame; InsistOnArrival and BalanceAtRest then demand that what was owed has arrived.
 */
#include "tests/playtest/driver/monkey/Ledger.h"

#include <algorithm>
#include <climits>

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "game/economy/labour/SlotMachine.h"
#include "game/economy/labour/WorkPanel.h"
#include "tests/playtest/driver/monkey/Insist.h"
#include "tests/playtest/driver/monkey/Till.h"

namespace jv {
namespace {

constexpr double kLongestSpin = 10;

// Stops at INT_MAX. The sum is made in 64 bits, so adding 5 to 2147483647 gives 2147483647 and
// does not wrap.
void Add(std::int64_t& resource, int count) { resource = std::min<std::int64_t>(resource + count, INT_MAX); }

}  // namespace

// Not through GameManager, which would hide a level that is out of range.
int Ledger::Ladder::StoredLevel() const { return Preferences::GetInt(key, lowest); }

Ledger::Ledger()
    : mGifts(GameManager::signinTimes()),
      mGuideStep(GameManager::guideState()),
      mJade(GameManager::jade()),
      mHappiness(GameManager::happiness()),
      mLeastFood(GameManager::GetFoodCount()),
      mMostFood(mLeastFood),
      mLastFood(GameManager::GetFoodCount()) {
  AddLadders<BuildTemplate>("steps", GameManager::kUnbuiltLevel);
  AddLadders<TechnologyTemplate>("studies", 0);
  NoteLabourPanel();
  PopupPanel::OnOpenPanel.Add(this, &Ledger::NoteLabourPanel);
  Till::onAnswered.Add(this, &Ledger::EnterPurchase);
  GameManager::onFoodChanged.Add(this, [this](int food) {
    // Sums the falls alone. If food goes from 5 to 4 and back to 5 within a frame, the count looks
    // unchanged, but one spent food is still noted.
    mFoodSpent += std::max(mLastFood - food, 0);
    mLastFood = food;
  });
}

template <class Row>
void Ledger::AddLadders(const char* kind, int lowest) {
  for (const Row* row : Row::Dic()) {
    // A ladder grows while the rows keep the same Type, so the rows of one Type have to stand
    // together, lowest rung first.
    if (mLadders.empty() || mLadders.back().key != row->Type) mLadders.push_back({kind, lowest, row->Type});
    Ladder& ladder = mLadders.back();
    ladder.rungs.push_back({row->jadeCount, row->happiness});
    ladder.level = ladder.StoredLevel();
  }
}

// A labour panel keeps the bonus that held when it opened.
void Ledger::NoteLabourPanel() {
  const auto panels = World::Root().GetComponentsInChildren<WorkPanel>();
  // The event comes for any popup, so a panel already noted must keep its bonus and its pending
  // win. A new panel starts without a win.
  if (panels.empty() || mLabour == panels.back()) return;
  mLabour = panels.back();
  mBonus = GetHappinessLevelAddRate(GameManager::happiness());
  mWin = {};
}

void Ledger::Balance() {
  // Levels and gifts are entered first because they change the totals checked below. Jade comes
  // before food, since entering a spin demands that the last jade win has been settled.
  EnterLevels();
  EnterGifts();
  BalanceJade();
  BalanceFood();
  const int happiness = GameManager::happiness();
  // The game may pay happiness out late, so less than was earned is fine here, but more is not.
  Insist(happiness >= 0 && happiness <= mHappiness, "happiness is {}, but {} was earned", happiness,
         mHappiness);

  const int guideStep = GameManager::guideState();
  Insist(guideStep >= mGuideStep, "the guide went back from step {} to {}", mGuideStep, guideStep);
  if (guideStep > mGuideStep) mEntries["guide-steps"] += guideStep - mGuideStep;
  mGuideStep = guideStep;
}

void Ledger::InsistOnArrival() const {
  const int happiness = GameManager::happiness();
  // No lag is allowed any more: a reward still on its way now would be lost.
  Insist(happiness == mHappiness, "happiness has stayed at {}, but {} was earned", happiness, mHappiness);
  const int food = GameManager::GetFoodCount();
  Insist(food >= mLeastFood, "food has stayed at {}, but at least {} is due", food, mLeastFood);
}

void Ledger::BalanceAtRest() {
  InsistOnArrival();
  // Nothing is pending, so the range closes to the real count and earlier slack can't hide a later
  // error.
  mLeastFood = mMostFood = GameManager::GetFoodCount();
}

void Ledger::EnterLevels() {
  for (Ladder& ladder : mLadders) {
    const int level = ladder.StoredLevel();
    if (level == ladder.level) continue;
    // A damaged save may have begun below the lowest level.
    const int rung = std::max(ladder.level, ladder.lowest) - ladder.lowest;
    // Only a single step up is accepted. With a lowest level of 0, going from 2 to 3 uses rung 2,
    // whose price and happiness are entered below, while a jump to 4 fails.
    Insist(rung < std::ssize(ladder.rungs) && level == ladder.lowest + rung + 1,
           "{} went from level {} to {}", ladder.key, ladder.level, level);
    ladder.level = level;
    mJade -= ladder.rungs[rung].price;
    Add(mHappiness, ladder.rungs[rung].happiness);
    ++mEntries[ladder.kind];
  }
}

void Ledger::EnterGifts() {
  const int gifts = GameManager::signinTimes();
  if (gifts == mGifts) return;
  const auto rows = SigninTemplate::Lis();
  Insist(gifts == mGifts + 1 && gifts <= std::ssize(rows), "the gifts taken went from {} to {}", mGifts,
         gifts);
  // The old count is the index of the gift just taken: going from 3 to 4 pays out rows[3].
  const SigninTemplate& row = *rows[mGifts++];
  Add(mJade, std::max(row.jadeRewardCount, 0));
  EnterFood(std::max(row.foodRewardCount, 0));
  ++mEntries["gifts"];
}

void Ledger::EnterPurchase(const std::string& product, bool paid) {
  ++mEntries[paid ? "purchases" : "failed-purchases"];
  for (const StoreTemplate* pack : StoreTemplate::Dic()) {
    // A failed purchase is counted above but changes no resource.
    if (!paid || pack->iapID != product) continue;
    pack->key.starts_with("jade") ? Add(mJade, pack->Count) : EnterFood(pack->Count);
  }
}

void Ledger::EnterSpin() {
  // Two spins between checks, or food lost outside a labour panel, fail here.
  Insist(mLabour && mFoodSpent == 1, "{} food went, which is not the price of a spin", mFoodSpent);
  Insist(!mWin.paysJade(), "a spin began before the last one had paid its {} jade", mWin.amount);
  // A win is certain only now: closing the panel might have abandoned the spin.
  if (mWin.paysFood()) Add(mLeastFood, mWin.amount);
  mSpinBegan = Time::time();
  mFoodSpent = 0;
  --mLeastFood;
  --mMostFood;

  // The faces already tell the result as the spin begins, so the payout is known before the game
  // pays it.
  mWin = PayoutFor(mLabour->node().GetComponentInChildren<SlotMachine>()->faces(), *GameManager::config);
  if (mWin.paysJade()) mWin.amount = mBonus.AppliedTo(mWin.amount);
  if (mWin.paysFood()) {
    mMostFood = std::max<std::int64_t>(mMostFood, GameManager::config->LuckyDrawFoodMax);
    // A food win raises the upper bound at once and the lower one only with the next spin. From 10
    // to 10, a spin winning 3 gives 9 to 12 if LuckyDrawFoodMax is no more than 9; the next spin
    // makes that 11 to 11, before its own win.
    Add(mMostFood, mWin.amount);
  }
  ++mEntries["spins"];
}

void Ledger::EnterFood(int count) {
  Add(mLeastFood, count);
  Add(mMostFood, count);
}

void Ledger::BalanceJade() {
  const int jade = GameManager::jade();
  Insist(jade >= 0, "jade is {}", jade);
  // Any change from the expected jade is taken for the payout, and the check below then tests the
  // amount. With 100 expected and a win of 20, a count of 100 keeps waiting, 120 passes and 110
  // fails. At INT_MAX the payout can't show as a change, so it is entered straight away.
  if (mWin.paysJade() && mLabour && (jade != mJade || jade == INT_MAX)) {
    Add(mJade, std::exchange(mWin, {}).amount);
    ++mEntries["payouts"];
  }
  Insist(jade == mJade, "jade is {}, but the payouts, rewards and prices make it {}", jade, mJade);
  // A pending jade win may wait only so long, and only while its panel exists.
  Insist(!mWin.paysJade() || !mLabour || Time::time() - mSpinBegan < kLongestSpin,
         "a spin does not pay its {} jade", mWin.amount);
}

void Ledger::BalanceFood() {
  if (mFoodSpent > 0) EnterSpin();
  // Food up to LuckyDrawFoodMax needs no explanation; anything above it has to come from gifts,
  // purchases, wins or the starting count.
  mMostFood = std::max<std::int64_t>(mMostFood, GameManager::config->LuckyDrawFoodMax);
  const int food = GameManager::GetFoodCount();
  Insist(food >= 0 && food <= mMostFood, "food is {}, but only 0 to {} can be explained", food, mMostFood);
}

}  // namespace jv
