#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/economy/labour/rules/HappinessBonus.h"
#include "game/economy/labour/rules/Payout.h"

namespace jv {

class WorkPanel;

// The player's books, kept apart from the game's. From the tables it works out what each spin, step, study,
// gift and purchase is worth, and throws when the resources or the levels say otherwise.
class Ledger : public Tracked {
 public:
  // Opens the books on the present state, in which no spin or reward may be under way.
  Ledger();

  // After every frame.
  void Balance();
  // When nothing may be in flight any more: all that was earned has arrived.
  void InsistOnArrival() const;
  // The same when no spin is under way either, which also narrows the bounds of food again.
  void BalanceAtRest();

  // How often each kind of entry was made.
  const std::map<std::string, int>& entries() const { return mEntries; }

 private:
  // A building or a branch of technology.
  struct Ladder {
    struct Rung {
      int price;
      int happiness;
    };

    int StoredLevel() const;

    const char* kind;
    int lowest;
    std::string key;
    std::vector<Rung> rungs{};
    int level = 0;
  };

  template <class Row>
  void AddLadders(const char* kind, int lowest);
  void NoteLabourPanel();
  void EnterLevels();
  void EnterGifts();
  void EnterPurchase(const std::string& product, bool paid);
  void EnterSpin();
  void EnterFood(int count);
  void BalanceJade();
  void BalanceFood();

  std::vector<Ladder> mLadders;
  int mGifts;
  int mGuideStep;

  // What the player should have. Happiness includes what is in flight.
  std::int64_t mJade;
  std::int64_t mHappiness;
  // Food also grows by itself, so it is only known within bounds.
  std::int64_t mLeastFood;
  std::int64_t mMostFood;
  int mLastFood;
  int mFoodSpent = 0;

  Ref<WorkPanel> mLabour;
  HappinessBonus mBonus;
  // What the latest spin has won and not yet been paid.
  Payout mWin;
  double mSpinBegan = 0;

  std::map<std::string, int> mEntries;
};

}  // namespace jv
