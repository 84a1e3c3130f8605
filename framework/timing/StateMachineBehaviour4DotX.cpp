/*
 * Turns the Animator's polled state into enter, completed, update and exit events for each layer.
 * After every frame OnAfterFrame sends a layer to FollowTransition while it fades and to
 * FollowState otherwise. Both compare what they see with the three per-layer records, update
 * those, and then call the virtual methods, which raise the events. OnStart must have sized the
 * records first.
 */
#include "framework/timing/StateMachineBehaviour4DotX.h"

#include <utility>

#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<StateMachineBehaviour4DotX> kType("StateMachineBehaviour4DotX");

// Marks a layer in which no state has been entered yet, so that its first state causes no exit.
constexpr int kNoState = -1;

}  // namespace

// The Follow methods call these virtuals and not the events, so an override that does not call the
// base silences the listeners.
void StateMachineBehaviour4DotX::OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo,
                                              int layerIndex) {
  onStateEnter(animator, stateInfo, layerIndex);
}

void StateMachineBehaviour4DotX::OnStateEnterCompleted(Animator& animator, const AnimatorStateInfo& stateInfo,
                                                       int layerIndex) {
  onStateEnterCompleted(animator, stateInfo, layerIndex);
}

void StateMachineBehaviour4DotX::OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo,
                                               int layerIndex) {
  onStateUpdate(animator, stateInfo, layerIndex);
}

void StateMachineBehaviour4DotX::OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo,
                                             int layerIndex) {
  onStateExit(animator, stateInfo, layerIndex);
}

void StateMachineBehaviour4DotX::OnStart() {
  mAnimator = node().RequireComponent<Animator>();
  mLayerCount = mAnimator->layerCount();
  mLayerLastStateNameHash.assign(mLayerCount, kNoState);
  mLayerLastStateInfos.assign(mLayerCount, {});
  mLayerStateIsInTranslated.assign(mLayerCount, false);
}

// The animator is tested again for each layer, as a listener may have destroyed it. Layers beyond
// the number counted at the start are not followed, because the records have no entry for them.
void StateMachineBehaviour4DotX::OnAfterFrame() {
  // The animator may have been given a controller with fewer layers since.
  for (int layer = 0; mAnimator && layer < std::min(mLayerCount, mAnimator->layerCount()); ++layer) {
    if (mAnimator->IsInTransition(layer)) {
      FollowTransition(*mAnimator, layer);
    } else {
      FollowState(*mAnimator, layer);
    }
  }
}

void StateMachineBehaviour4DotX::FollowTransition(Animator& animator, int layer) {
  const AnimatorStateInfo next = animator.NextState(layer);
  // Only the fade's first frame stores the state being left; its exit is reported with this
  // information when the fade ends.
  if (!mLayerStateIsInTranslated[layer]) {
    mLayerLastStateInfos[layer] = animator.CurrentState(layer);
    mLayerStateIsInTranslated[layer] = true;
  }
  // In a fade from A to B, the first frame finds A's hash and enters B; the following frames find
  // B's own hash and update it.
  if (std::exchange(mLayerLastStateNameHash[layer], next.fullPathHash) == next.fullPathHash) {
    OnStateUpdate(animator, next, layer);
  } else {
    OnStateEnter(animator, next, layer);
  }
}

void StateMachineBehaviour4DotX::FollowState(Animator& animator, int layer) {
  const AnimatorStateInfo current = animator.CurrentState(layer);
  // The fade has just ended. For A to B, A exits, then B is completed and updated in the same
  // frame; B was already entered when the fade began, so it is not entered again.
  if (mLayerStateIsInTranslated[layer]) {
    mLayerStateIsInTranslated[layer] = false;
    OnStateExit(animator, std::exchange(mLayerLastStateInfos[layer], current), layer);
    OnStateEnterCompleted(animator, current, layer);
    OnStateUpdate(animator, current, layer);
  } else if (current.fullPathHash == mLayerLastStateNameHash[layer]) {
    OnStateUpdate(animator, current, layer);
  } else {
    // The state changed without a fade that was seen here. Going from A to B gives A's exit, B's
    // entry and its completion, with B's first update in the next frame. The exit carries the
    // information stored when A took over the layer.
    const bool hadState = std::exchange(mLayerLastStateNameHash[layer], current.fullPathHash) != kNoState;
    const AnimatorStateInfo left = std::exchange(mLayerLastStateInfos[layer], current);
    if (hadState) OnStateExit(animator, left, layer);
    OnStateEnter(animator, current, layer);
    OnStateEnterCompleted(animator, current, layer);
  }
}

}  // namespace jv
