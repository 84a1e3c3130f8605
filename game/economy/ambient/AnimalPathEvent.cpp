/*
 * Lets path events steer an animal: the path reports "idle" or "end", the handler changes how the
 * skeleton looks, and Wait holds the path still for a random time. Each wait ends by undoing the
 * change and resuming the path, so movement and animation stay in step. The events are bound in
 * OnStart, after both components have been looked up.
 */
#include "game/economy/ambient/AnimalPathEvent.h"

#include <utility>

#include "engine/animation/PathAnimator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"
#include "framework/timing/Schedule.h"
#include "framework/util/GPFUtils.h"

namespace jv {
namespace {

const ComponentType<AnimalPathEvent> kType("AnimalPathEvent");

constexpr float kFadeInSeconds = 0.5f;

}  // namespace

void AnimalPathEvent::Read(ComponentFields& fields) {
  fields.Read("runAniName", runAniName);
  fields.Read("idleAniName", idleAniName);
  fields.Read("idleDurationMinMax", idleDurationMinMax);
  fields.Read("pathResetDurationMinMax", pathResetDurationMinMax);
}

void AnimalPathEvent::OnStart() {
  animalSpine = node().GetComponentInChildren<SkeletonGraphic>();
  mPath = node().RequireComponent<PathAnimator>();
  mPath->onEvent.Add(this, [this](const std::string& event) {
    if (event == "idle") Idle();
    if (event == "end") Vanish();
  });
  // It waits on its node, and the skeleton waits for the end of each animation on its own.
  Schedule::Reserve(node());
  if (animalSpine) Schedule::Reserve(animalSpine->node());
}

template <class Then>
void AnimalPathEvent::Wait(Vec2 minMax, Then then) {
  // Paused at once, so the animal stays where the event fired until the timer resumes the path.
  mPath->Pause();
  const auto walkOn = [this, then](float) {
    // Runs before Resume, so the running animation or the fade has started by the time the animal
    // moves.
    then();
    mPath->Resume();
  };
  // A range of 2 to 5 gives a wait somewhere between 2 and 5 seconds.
  Schedule::ScheduleOnce(node(), walkOn, Random::Range(minMax.x, minMax.y));
}

void AnimalPathEvent::Idle() {
  GPFUtils::PlaySkeletonGraphic(*animalSpine, idleAniName, true);
  Wait(idleDurationMinMax, [this] { GPFUtils::PlaySkeletonGraphic(*animalSpine, runAniName, true); });
}

void AnimalPathEvent::Vanish() {
  // Hidden at once, while the return is a fade of half a second that begins as the path resumes.
  animalSpine->SetAlpha(0);
  Wait(pathResetDurationMinMax, [this] { Tweens::Fade(*animalSpine, 1, kFadeInSeconds); });
}

}  // namespace jv
