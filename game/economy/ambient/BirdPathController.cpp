/*
 * Sends one bird at a time along a randomly chosen path, with a pause between flights. Fly picks
 * the path and sets a timer, TakeOff starts the flight, and the path's "end" event leads back to
 * Fly, which closes the loop. The member currentIndex links these steps: it names the path to fly
 * next, and later the one to pause.
 */
#include "game/economy/ambient/BirdPathController.h"

#include "engine/animation/PathAnimator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"
#include "framework/timing/Schedule.h"
#include "framework/util/GPFUtils.h"

namespace jv {
namespace {

const ComponentType<BirdPathController> kType("BirdPathController");

constexpr int kShortestPause = 1;
constexpr int kLongestPause = 4;
// One flight in this many takes the second animation.
constexpr int kGlideOdds = 3;

}  // namespace

void BirdPathController::OnStart() {
  // Each child must carry a PathAnimator, while its skeleton may sit on any node below.
  for (const auto& child : node().children()) {
    auto& path = child->RequireComponent<PathAnimator>();
    pathList.push_back({path, child->GetComponentInChildren<SkeletonGraphic>()});
    // A skeleton waits for the end of each animation on its own node.
    if (pathList.back().birdSpine) Schedule::Reserve(pathList.back().birdSpine->node());
    path.onEvent.Add(this, [this](const std::string& event) {
      if (event == "end") Fly();
    });
  }
  Schedule::Reserve(node());
  // With no children there would be no path for TakeOff to index.
  if (!pathList.empty()) Fly();
}

void BirdPathController::Fly() {
  // An index of -1 stands for no path yet, so there is nothing to pause.
  if (currentIndex != -1) pathList[currentIndex].path->Pause();
  currentIndex = DrawNextPath();
  // The upper end is exclusive for integers, hence the + 1: the pause is 1, 2, 3 or 4 seconds.
  const int pause = Random::Range(kShortestPause, kLongestPause + 1);
  Schedule::ScheduleOnce(
      node(), [this](float) { TakeOff(); }, static_cast<float>(pause));
}

int BirdPathController::DrawNextPath() const {
  const int count = static_cast<int>(pathList.size());
  while (true) {
    const int drawn = Random::Range(0, count);
    // Draws again until the path differs from the last one: of three paths, after 1 only 0 or 2
    // will do. A single path has to be allowed to repeat, or the loop would never end.
    if (drawn != currentIndex || count == 1) return drawn;
  }
}

void BirdPathController::TakeOff() const {
  const BirdPath& bird = pathList[currentIndex];
  bird.path->Restart();
  GPFUtils::PlaySkeletonGraphic(*bird.birdSpine, Random::Range(0, kGlideOdds) == 0 ? "run_2" : "run_1", true);
}

}  // namespace jv
