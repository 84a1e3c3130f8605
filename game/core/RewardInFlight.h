#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace jv {

// A reward that the player has earned, but that an effect is still carrying across the screen. It is credited
// exactly once: when it arrives or, if that comes first, when the effect is destroyed, the game loses focus
// or the game quits.
class RewardInFlight : public Component {
 public:
  // Puts the reward on `effect` and gives the function to call on arrival, which is safe to call at any time
  // and any number of times. `credit` may run while the effect and its panel are being destroyed, so it
  // should capture only values:
  //
  //     auto arrive = RewardInFlight::Carry(food, [count] { GameManager::AddFoodCount(count); });
  static std::function<void()> Carry(Node& effect, std::function<void()> credit);

 private:
  void OnFocus(bool focused) override;
  void OnQuit() override;
  void OnDestroy() override;
  void Credit();

  std::function<void()> mCredit;
};

}  // namespace jv
