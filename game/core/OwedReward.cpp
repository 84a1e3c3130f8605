/*
 * Keeps one saved total per resource for rewards that are earned but not yet credited. Owe adds an
 * amount to the total and returns a function that takes the same amount off and credits it. PayAll
 * credits whatever total an earlier run left behind. Debts of one resource can overlap, because
 * each one adds and subtracts only its own amount.
 */
#include "game/core/OwedReward.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameManager.h"

namespace jv {
namespace {

constexpr const char* kHappinessKey = "OwedHappiness";
constexpr const char* kFoodKey = "OwedFood";

const char* KeyOf(OwedReward::Resource resource) {
  return resource == OwedReward::Resource::Happiness ? kHappinessKey : kFoodKey;
}

void Credit(OwedReward::Resource resource, int amount) {
  if (resource == OwedReward::Resource::Happiness) {
    GameManager::AddHappiness(amount);
  } else {
    GameManager::AddFoodCount(amount);
  }
}

int Owed(const char* key) { return Preferences::GetIntWithin(key, 0, 0); }

// The sum arrives in 64 bits and is clamped here, so INT_MAX plus 5 is stored as INT_MAX instead
// of overflowing.
void SetOwed(const char* key, std::int64_t amount) {
  Preferences::SetInt(key, static_cast<int>(std::clamp<std::int64_t>(amount, 0, INT_MAX)));
}

}  // namespace

Callback OwedReward::Owe(Resource resource, int amount, Callback credit) {
  const char* key = KeyOf(resource);
  SetOwed(key, std::int64_t{Owed(key)} + amount);
  Preferences::Save();
  if (!credit) credit = [resource, amount] { Credit(resource, amount); };
  // Copies of the returned function share this one callback, so emptying it through one copy
  // empties it for all.
  auto pending = std::make_shared<Callback>(std::move(credit));
  return [key, amount, pending] {
    if (!*pending) return;
    // Emptied before it runs, so that a call from within the credit itself finds nothing left to
    // do.
    const Callback arrive = std::exchange(*pending, nullptr);
    const Preferences::Batch oneSave;
    // The total is read again on arrival, as it may have changed since: with 30 and 20 owed, the
    // arrival of the 30 leaves 20.
    SetOwed(key, std::int64_t{Owed(key)} - amount);
    arrive();
  };
}

void OwedReward::PayAll() {
  const int happiness = Owed(kHappinessKey);
  const int food = Owed(kFoodKey);
  if (happiness == 0 && food == 0) return;
  Log::Info("The last run ended while {} happiness and {} food were on their way; they are credited now.",
            happiness, food);
  const Preferences::Batch oneSave;
  SetOwed(kHappinessKey, 0);
  SetOwed(kFoodKey, 0);
  Credit(Resource::Happiness, happiness);
  Credit(Resource::Food, food);
}

}  // namespace jv
