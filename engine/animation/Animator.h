#pragma once

#include <optional>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Node.h"

namespace jv {

struct AnimatorStateInfo {
  // See AnimatorController::Hash.
  int fullPathHash = 0;
  // How many times its length the state has played.
  float normalizedTime = 0;
};

// Keeps each layer of a controller in one state, or fading to the next, and poses the nodes below its own in
// OnFrame. The layers add up, on top of the placements that the nodes had when the controller was given. A
// layer or state that does not exist is an error.
class Animator : public Component {
 public:
  // Every layer begins in its first state. Throws AssetError if the controller names a node that is missing.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  int layerCount() const { return static_cast<int>(mLayers.size()); }

  // Both begin the state anew. A fade that is cut short by another counts as finished.
  void Play(std::string_view state, int layer = 0);
  void CrossFade(std::string_view state, float seconds, int layer = 0);

  bool IsInTransition(int layer) const { return mLayers.at(layer).next.has_value(); }
  // During a fade, the state that is being left.
  AnimatorStateInfo CurrentState(int layer) const { return mLayers.at(layer).current.info(); }
  // The state that is being faded to. Throws if there is no fade.
  AnimatorStateInfo NextState(int layer) const { return mLayers.at(layer).next.value().info(); }

  void Read(ComponentFields& fields) override;
  void OnFrame() override;

 private:
  struct Playing {
    AnimatorStateInfo info() const {
      return {state->fullPathHash, static_cast<float>(time / state->duration)};
    }
    SkeletonData::Placement OffsetOf(const std::string& node) const;

    const AnimatorController::State* state;
    double time = 0;
  };
  struct Layer {
    Playing current;
    std::optional<Playing> next;
    float fadeSeconds = 0;
  };
  struct Posed {
    void Place(const SkeletonData::Placement& offset) const;

    Ref<Node> node;
    Transform rest;
  };

  Playing Begin(std::string_view state, int layer) const;
  SkeletonData::Placement OffsetOf(const std::string& node) const;

  std::shared_ptr<const AnimatorController> mController;
  std::vector<Layer> mLayers;
  std::map<std::string, Posed> mPosed;
};

}  // namespace jv
