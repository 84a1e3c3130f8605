#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/core/config/Tables.h"
#include "game/economy/labour/rules/Draw.h"
#include "game/economy/labour/rules/FoodClock.h"

namespace jv {

// A building step or a technology.
struct Improvement {
  int price = 0;
  int happiness = 0;
};

// The improvements of every building and branch, in the order in which they must be bought.
using ImprovementLines = std::map<std::string, std::deque<Improvement>>;
ImprovementLines ShippedImprovements();

// Plays by the game's own rules and tables, without a scene, and never pays: signs in, works until the food
// is gone or ten minutes are up, and buys the cheapest improvement whenever the jade suffices.
class SimulatedPlayer {
 public:
  struct Purchase {
    int day;
    int happinessAfter;
  };

  // The day counts from 0.
  void Visit(int day, int hour);
  bool finished() const { return mLines.empty(); }

  std::vector<Purchase> purchases;
  int spins = 0;
  int payingSpins = 0;
  int foodWon = 0;

 private:
  void SignIn(int day);
  void Regenerate(double now);
  void Spin();
  ImprovementLines::iterator CheapestLine();
  // Buys the line's next improvement, and answers whether the jade sufficed.
  bool Buy(ImprovementLines::iterator line, int day);

  const CommonConfigTemplate& mConfig = CommonConfigTemplate::Require(1001);
  const DrawWeights mWeights = DrawWeights::FromTable();
  const FoodClock mFoodClock = FoodClock::From(mConfig);
  ImprovementLines mLines = ShippedImprovements();
  DrawCounters mCounters;
  int mJade = mConfig.initialJade;
  int mFood = mConfig.initialFood;
  int mHappiness = mConfig.initialHappiness;
  int mSignIns = 0;
  double mClock = 0;
};

}  // namespace jv
