#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace jv {

struct PointerEvent;

// One building of the village. Its node's children are its five stages, of which it shows the one of its
// level; the build effect plays under a sibling that is named like it plus "Spine". It must not outlive its
// node.
class BuildData : public Tracked {
 public:
  // Grows the building in at its stored level.
  explicit BuildData(Node& building);

  // Brings the stage of `level` up, after shrinking the one before it away, and calls back half a second
  // after it has settled. Unless `isInit`, it does so with the build effect and flies the happiness to the
  // resource bar.
  void Build(int level, Callback callback, bool isInit, int happinessCount);
  // Makes the happiness of the next Build a reward in flight, if it is not one yet.
  void EarnHappiness(int happinessCount);
  // Only the Great Hall has particles, and only in its last two stages.
  void PlayParticleSystem();

  // The stored level.
  int level() const;

  Node& gameObject;
  // A tap that was not a drag, every step of a drag, and the beginning of one.
  Event<BuildData&, const PointerEvent&> onClickBuild;
  Event<BuildData&, const PointerEvent&> onDragBuild;
  Event<BuildData&, const PointerEvent&> onDragBeginBuild;

 private:
  void OnTouchBeginGameInBuild(Node& sender, const PointerEvent& event);
  void OnClickGameInBuild(Node& sender, const PointerEvent& event);
  void OnDragBeginGameInBuild(Node& sender, const PointerEvent& event);
  void OnDragGameInBuild(Node& sender, const PointerEvent& event);

  void ShowStage(int level);
  // Only the grow of a build flies its happiness: a building that still grows in with the village may be
  // built on before it has grown, and the happiness of that step belongs to the grow that the step begins.
  void Grow(float delay, Callback callback, bool carriesHappiness);
  void PlayBuildEffect();

  std::vector<Ref<Node>> buildList;
  // None until the building is first shown.
  Ref<Node> curItem;
  bool isDrag = false;
  // Credits the happiness that has been earned and has not yet set off for the resource bar.
  Callback mCreditHappiness;
};

}  // namespace jv
