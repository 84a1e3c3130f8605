#include "game/core/village/FishPathController.h"

#include "engine/animation/PathAnimator.h"
#include "engine/scene/ComponentType.h"
#include "framework/timing/Schedule.h"

namespace jv {
namespace {

const ComponentType<FishPathController> kType("FishPathController");

}  // namespace

void FishPathController::OnStart() {
  const std::vector<PathAnimator*> found = node().GetComponentsInChildren<PathAnimator>();
  paths.assign(found.begin(), found.end());
  // Each switch is scheduled from the one that fires, which is not free yet.
  Schedule::Reserve(node(), 2);
  SwitchPlay();
}

void FishPathController::SwitchPlay() {
  if (paths.empty()) return;
  PathAnimator& path = *paths[index];
  Schedule::ScheduleOnce(
      node(), [this](float) { SwitchPlay(); }, path.duration());
  index = (index + 1) % paths.size();
  path.Restart();
}

}  // namespace jv
