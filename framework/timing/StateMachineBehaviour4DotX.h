#pragma once

#include <vector>

#include "engine/animation/Animator.h"

namespace jv {

// Watches the Animator of its node after every frame, and tells what each layer's states do. A state that is
// faded to is entered when the fade begins, and the one that it replaces exits when the fade ends. The layers
// are counted at its start.
class StateMachineBehaviour4DotX : public Component {
 public:
  // The last argument is the layer's index.
  using EventSMB4DotX = Event<Animator&, const AnimatorStateInfo&, int>;

  EventSMB4DotX onStateEnter;
  // When the state has the layer to itself.
  EventSMB4DotX onStateEnterCompleted;
  // In each frame after that of its entry.
  EventSMB4DotX onStateUpdate;
  EventSMB4DotX onStateExit;

  // Each raises its event.
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
  virtual void OnStateEnterCompleted(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);

  void OnStart() override;
  void OnAfterFrame() override;

 private:
  void FollowTransition(Animator& animator, int layer);
  void FollowState(Animator& animator, int layer);

  Ref<Animator> mAnimator;
  int mLayerCount = 1;
  // For each layer: the state last entered, the state whose exit is to come, and whether it was fading.
  std::vector<int> mLayerLastStateNameHash;
  std::vector<AnimatorStateInfo> mLayerLastStateInfos;
  std::vector<bool> mLayerStateIsInTranslated;
};

}  // namespace jv
