#pragma once

#include "engine/scene/Node.h"

namespace jv {

// The animation of bought food: it appears over the panel, flies to the food counter and is credited as it
// lands. Input is off from its creation to its destruction, and the food is a RewardInFlight.
class FoodDelivery : public Component {
 public:
  static void Start(int count, Node& panel, Node& counter);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Hover();
  void Fly();

  Vec3 mGoal{0};
};

}  // namespace jv
