#pragma once

#include "engine/core/Event.h"

namespace jv {

// Happiness and food that the player has earned while an effect still carries them to their counter. The
// save owes them from the moment they are earned to the moment they are credited, so that a game killed in
// between credits them at its next start, and only then.
class OwedReward {
 public:
  enum class Resource { Happiness, Food };

  // Owes the amount in the save, and gives the function that credits it: in one save, it clears the debt and
  // runs `credit`, which must add the amount, or else adds it through GameManager. Only the first call of any
  // of its copies counts. Call it in the batch that takes the price, so that the reward is owed from the very
  // moment that it is paid for:
  //
  //     const Preferences::Batch oneSave;
  //     GameManager::ReduceJade(price, GameManager::CoinChangeType::Science);
  //     GameManager::FlyHappinessFrom(node(), OwedReward::Owe(OwedReward::Resource::Happiness, gain));
  static Callback Owe(Resource resource, int amount, Callback credit = {});

  // Credits what an earlier run still owed. GameManager::Init calls it.
  static void PayAll();
};

}  // namespace jv
