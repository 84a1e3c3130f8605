/*
 * Runs bought food through a chain of steps on one effect node: animation "1" plays once, Hover
 * loops "2" for 0.2 seconds, and Fly moves the node to the counter and destroys it. The
 * destruction completes the delivery, as it both credits the food and turns input back on.
 */
#include "game/panels/store/FoodDelivery.h"

#include "engine/animation/Skeleton.h"
#include "engine/animation/Tweens.h"
#include "framework/timing/Schedule.h"
#include "framework/util/GPFUtils.h"
#include "game/core/GameManager.h"
#include "game/core/MainScene.h"
#include "game/core/OwedReward.h"
#include "game/core/RewardInFlight.h"
#include "game/core/ui/SkeletalEffects.h"

namespace jv {
namespace {

constexpr float kHoverSeconds = 0.2f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kLandedScale = 0.2f;

void EnableInput(bool enabled) {
  // The main scene may already be gone when the food is destroyed.
  if (GameManager::mainScene) GameManager::mainScene->SetEventSystemEnable(enabled);
}

}  // namespace

void FoodDelivery::Start(int count, Node& panel, Node& counter) {
  const Callback credit = OwedReward::Owe(OwedReward::Resource::Food, count);
  SkeletonGraphic* food = CreateSkeletalEffect("food/food", panel);
  // Without the effect there is no node to carry the credit, so the food is credited at once and
  // input is never turned off.
  if (!food) {
    credit();
    return;
  }
  auto& delivery = food->node().AddComponent<FoodDelivery>();
  // The position is read once, so the food flies to where the counter was at the start.
  delivery.mGoal = counter.transform.position();
  // The food lands by being destroyed, which is also when a reward in flight is credited.
  RewardInFlight::Carry(food->node(), credit);
  PlayOnceThen(food, "1", [&delivery] { delivery.Hover(); });
}

void FoodDelivery::OnCreate() { EnableInput(false); }

void FoodDelivery::Hover() {
  GPFUtils::PlaySkeletonGraphic(node().RequireComponent<SkeletonGraphic>(), "2", true);
  Schedule::ScheduleOnce(
      node(), [this](float) { Fly(); }, kHoverSeconds);
}

void FoodDelivery::Fly() {
  // The different easings on x and y bend the path into a curve. All three tweens last equally
  // long, so the end of the scaling is also the moment of arrival.
  Tweens::MoveX(node(), mGoal.x, kFlightSeconds).SetEase(Ease::InOutSine);
  Tweens::MoveY(node(), mGoal.y, kFlightSeconds).SetEase(Ease::Linear);
  Tweens::Scale(node(), kLandedScale, kFlightSeconds).SetEase(Ease::InSine).OnComplete([this] {
    node().Destroy();
  });
}

void FoodDelivery::OnDestroy() { EnableInput(true); }

}  // namespace jv
