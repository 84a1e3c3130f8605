/*
 * Builds a controller from its JSON file. Each member of "layers" becomes a layer, each member of
 * that a state, and ReadBoneTracks supplies the tracks of each node that a state moves. Layers are
 * kept by position, so a layer's name lives on only in the hashes of its states' full paths.
 */
#include "engine/animation/AnimatorController.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/animation/TrackReader.h"
#include "engine/assets/Fields.h"

namespace jv {
namespace {

AnimatorController::State ReadState(Fields fields, const std::string& layer, const std::string& name) {
  AnimatorController::State state{.name = name, .fullPathHash = AnimatorController::Hash(layer + "." + name)};
  fields.Read("duration", state.duration);
  // AnimatorStateInfo's normalizedTime is a time divided by this duration.
  if (state.duration <= 0) fields["duration"].Fail("must be above 0");
  fields.Read("loop", state.loop);
  for (const auto& [node, tracks] : fields["nodes"].Members())
    state.nodes[std::string(node)] = ReadBoneTracks(tracks);
  fields.RejectUnknown();
  return state;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::LoadResource(const std::string& path) {
  const std::string file = "controllers/" + path + ".json";
  const Json source = ReadJsonAsset(file);
  Fields fields(Field(&source, file));
  auto controller = std::make_shared<AnimatorController>();
  for (const auto& [layerName, states] : fields["layers"].Members()) {
    Layer& layer = controller->layers.emplace_back();
    for (const auto& [name, state] : states.Members())
      layer.push_back(ReadState(Fields(state), std::string(layerName), std::string(name)));
    if (layer.empty()) states.Fail("needs at least one state");
  }
  fields.RejectUnknown();
  return controller;
}

int AnimatorController::Hash(std::string_view fullPath) {
  // The remainder is taken while the hash is unsigned, so it lies below the largest int and the
  // cast cannot make it negative.
  return static_cast<int>(std::hash<std::string_view>()(fullPath) % std::numeric_limits<int>::max());
}

}  // namespace jv
