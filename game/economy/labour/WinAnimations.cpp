/*
 * Plays the jade burst and the food's flight into the bar, each ending in a callback that also
 * comes if the effect cannot be made.
 */
#include "game/economy/labour/WinAnimations.h"

#include "engine/animation/Skeleton.h"
#include "engine/animation/Tweens.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/timing/Schedule.h"
#include "framework/util/GPFUtils.h"
#include "game/core/RewardInFlight.h"
#include "game/core/ui/SkeletalEffects.h"
#include "game/economy/labour/LabourSounds.h"

namespace jv {
namespace {

constexpr float kJadeFadeTime = 0.5f;
constexpr float kFoodHoverTime = 0.3f;
constexpr float kFoodFlyTime = 0.3f;

void FlyInto(Node& food, Node& bar, const Callback& arrive) {
  // The bar's place is read once, so a bar that moves later is not followed.
  Tweens::Move(food, bar.transform.position(), kFoodFlyTime).SetEase(Ease::InSine);
  // Both tweens last 0.3 s; only this one reports, so `arrive` runs once.
  Tweens::Scale(food, 0, kFoodFlyTime).SetEase(Ease::InSine).OnComplete([&food, arrive] {
    food.Destroy();
    arrive();
  });
}

}  // namespace

void PlayJadeBurst(Node& panel, std::string_view animation, const Callback& done) {
  SampleSound2D::PlayEffect(LabourSounds::kJade);
  SkeletonGraphic* jade = CreateSkeletalEffect("jade/" + std::string(animation), panel);
  if (!jade) return done();

  jade->SetColor(kWhite.WithAlpha(0));
  Tweens::Fade(*jade, 1, kJadeFadeTime);
  PlayOnceThen(jade, "animation", [jade, done] {
    jade->node().Destroy();
    done();
  });
}

void PlayFoodFly(Node& panel, Node& bar, Callback credit, const Callback& done) {
  SkeletonGraphic* food = CreateSkeletalEffect("food/food", panel);
  const Callback arrive = [done,
                           credit = RewardInFlight::Carry(food ? food->node() : panel, std::move(credit))] {
    // The credit goes first, so whatever `done` does comes after it.
    credit();
    done();
  };
  if (!food) return arrive();

  PlayOnceThen(food, "1", [food, &bar, arrive] {
    GPFUtils::PlaySkeletonGraphic(*food, "2", true);
    const auto fly = [food, &bar, arrive](float) { FlyInto(food->node(), bar, arrive); };
    // The bar is held by reference through the hover and into the flight, so it must still exist
    // when the flight starts.
    Schedule::ScheduleOnce(food->node(), fly, kFoodHoverTime);
  });
}

}  // namespace jv
