/*
 * Moves the nodes below its own by playing one state per layer of a controller, with an optional
 * cross-fade to a next state. SetController records each node's rest transform; OnFrame advances
 * the clocks, then sums the layers' offsets and places each node relative to that rest.
 */
#include "engine/animation/Animator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<Animator> kType("Animator");

using Placement = SkeletonData::Placement;

// Rotations blend as plain numbers, not along the shorter way round: halfway from 350 to 10 is
// 180.
Placement Blend(const Placement& from, const Placement& to, float share) {
  return {glm::mix(from.position, to.position, share), glm::mix(from.rotation, to.rotation, share),
          glm::mix(from.scale, to.scale, share)};
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Nodes go back to rest first, or the new rest transforms recorded below would include the old
  // animation's offset. A null controller stops here and leaves nothing animated.
  for (const auto& [name, posed] : mPosed) posed.Place({});
  std::vector<Layer> layers;
  std::map<std::string, Posed> posed;
  for (std::size_t i = 0; controller && i < controller->layers.size(); ++i) {
    layers.push_back({.current = {&controller->layers[i].at(0)}});
    for (const AnimatorController::State& state : controller->layers[i]) {
      for (const auto& [name, tracks] : state.nodes) {
        Node* found = node().FindDescendant(name);
        if (!found)
          throw AssetError("the controller moves \"" + name + "\", but no such node is below this one");
        posed[name] = {found, found->transform};
      }
    }
  }
  // Assigned only once every node is found, so a throw above keeps the former controller and its
  // layers. The layers point into the controller's states, which mController keeps alive.
  mController = std::move(controller);
  mLayers = std::move(layers);
  mPosed = std::move(posed);
}

void Animator::Play(std::string_view state, int layer) {
  mLayers.at(layer) = {.current = Begin(state, layer)};
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  // Written as a negation so that NaN also plays at once, as zero and negative times do.
  if (!(seconds > 0)) return Play(state, layer);
  Layer& fading = mLayers.at(layer);
  // A fade that is still running is cut short: its target becomes the state to fade from.
  fading = {fading.next.value_or(fading.current), Begin(state, layer), seconds};
}

void Animator::Read(ComponentFields& fields) {
  if (const Field path = fields["controller"]; path.exists())
    path.Follow(
        [this](const std::string& name) { SetController(Resources::Load<AnimatorController>(name)); });
}

void Animator::OnFrame() {
  for (Layer& layer : mLayers) {
    layer.current.time += Time::deltaTime();
    if (!layer.next) continue;
    layer.next->time += Time::deltaTime();
    // The next state keeps its own time as it takes over, so its motion does not restart.
    if (layer.next->time + kTimeTolerance >= layer.fadeSeconds) layer = {.current = *layer.next};
  }
  for (const auto& [name, posed] : mPosed) posed.Place(OffsetOf(name));
}

Animator::Playing Animator::Begin(std::string_view state, int layer) const {
  if (layer < 0 || layer >= layerCount()) throw std::out_of_range("the animator has no layer of this index");
  for (const AnimatorController::State& candidate : mController->layers[layer]) {
    if (candidate.name == state) return {&candidate};
  }
  throw std::invalid_argument("the layer has no state \"" + std::string(state) + '"');
}

Placement Animator::OffsetOf(const std::string& node) const {
  Placement sum;
  for (const Layer& layer : mLayers) {
    Placement offset = layer.current.OffsetOf(node);
    // The next state's clock starts with the fade, so it also measures progress: 0.1 s into a 0.4
    // s fade gives a share of 0.25.
    if (layer.next)
      offset =
          Blend(offset, layer.next->OffsetOf(node), static_cast<float>(layer.next->time / layer.fadeSeconds));
    sum = {sum.position + offset.position, sum.rotation + offset.rotation, sum.scale * offset.scale};
  }
  return sum;
}

Placement Animator::Playing::OffsetOf(const std::string& node) const {
  const auto found = state->nodes.find(node);
  if (found == state->nodes.end()) return {};
  const SkeletonData::BoneTracks& tracks = found->second;
  // With a duration of 2, a time of 5 reads the tracks at 1 when looping, and otherwise holds the
  // end at 2.
  const auto at =
      static_cast<float>(state->loop ? std::fmod(time, state->duration) : std::fmin(time, state->duration));
  return {tracks.position.At(at, Vec2(0)), tracks.rotation.At(at, Vec2(0)).x, tracks.scale.At(at, Vec2(1))};
}

void Animator::Posed::Place(const Placement& offset) const {
  if (!node) return;
  // Offsets apply to the stored rest and not to the current transform, so they do not pile up from
  // frame to frame.
  node->transform.anchoredPosition = rest.anchoredPosition + offset.position;
  node->transform.localRotation = rest.localRotation * Euler({0, 0, offset.rotation});
  node->transform.localScale = rest.localScale * Vec3(offset.scale, 1);
}

}  // namespace jv
