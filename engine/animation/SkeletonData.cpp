/*
 * Reads a skeleton's description from JSON and evaluates keyed tracks. Names in the file are
 * turned into indices while it loads, so that playing an animation needs no lookup by name for
 * bones or slots. This fixes the order of loading: bones, then the slots that sit on them, then
 * the animations that refer to both. Track::At is the part used at play time.
 */
#include "engine/animation/SkeletonData.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/animation/TrackReader.h"
#include "engine/assets/Fields.h"

namespace jv {
namespace {

// Finds the position of a named item and reports a miss at the field that used the name. While
// bones are being read the list holds just the earlier ones, so a bone cannot name itself or a
// later one as its parent.
template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name, const Field& place) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const Named& item) { return item.name == name; });
  if (found == list.end()) place.Fail(fmt::format("nothing before this is named \"{}\"", name));
  return static_cast<int>(found - list.begin());
}

SkeletonData::Placement ReadPlacement(Fields& fields) {
  SkeletonData::Placement placement;
  fields.Read("position", placement.position);
  fields.Read("rotation", placement.rotation);
  fields.Read("scale", placement.scale);
  return placement;
}

SkeletonData::Bone ReadBone(Fields fields, const SkeletonData& data) {
  SkeletonData::Bone bone{.name = fields["name"].As<std::string>(), .rest = ReadPlacement(fields)};
  if (const Field parent = fields["parent"]; parent.exists()) {
    bone.parent = IndexOf(data.bones, parent.As<std::string>(), parent);
  }
  fields.RejectUnknown();
  return bone;
}

SkeletonData::Slot ReadSlot(Fields fields, const SkeletonData& data) {
  SkeletonData::Slot slot;
  fields.Read("name", slot.name);
  slot.bone = IndexOf(data.bones, fields["bone"].As<std::string>(), fields["bone"]);
  slot.sprite = fields["sprite"].Follow(Sprite::Describe);
  Vec2 pivot(0.5f);
  fields.Read("pivot", pivot);
  // Puts the pivot at the origin, about which the slot is placed. A sprite of 100 by 40 with the
  // pivot (0.5, 0) spans (-50, 0) to (50, 40).
  slot.rect = {-pivot * slot.sprite->size, (1.0f - pivot) * slot.sprite->size};
  const SkeletonData::Placement placement = ReadPlacement(fields);
  // Animations change a slot's alpha but not its placement, so this can be worked out once.
  slot.onBone = Affine::Placed(placement.position, placement.rotation, placement.scale);
  fields.Read("color", slot.color);
  fields.RejectUnknown();
  return slot;
}

SkeletonData::Animation ReadAnimation(Fields fields, const SkeletonData& data) {
  SkeletonData::Animation animation{.duration = fields["duration"].As<float>()};
  if (animation.duration <= 0) fields["duration"].Fail("must be above 0");
  // Sized in full before the names are read, so that bones and slots which the animation leaves
  // out have empty tracks and stay at rest.
  animation.bones.resize(data.bones.size());
  animation.alphas.resize(data.slots.size());
  for (const auto& [name, field] : fields["bones"].Members()) {
    animation.bones[IndexOf(data.bones, name, field)] = ReadBoneTracks(field);
  }
  for (const auto& [name, field] : fields["slots"].Members()) {
    Fields tracks(field);
    animation.alphas[IndexOf(data.slots, name, field)] = ReadTrack(tracks["alpha"]);
    tracks.RejectUnknown();
  }
  fields.RejectUnknown();
  return animation;
}

}  // namespace

Vec2 Track::At(float time, Vec2 rest) const {
  if (keys.empty()) return rest;
  // Finds the first key that is strictly later. Where two keys share a time the second one
  // therefore wins at that moment, which makes a jump.
  const auto next =
      std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  // The next key is later than the time and the last one is not, so the divisor is above 0. With
  // linear keys at 1 and 3 seconds, 1.5 gives 0.25 of the way between their values.
  return glm::mix(last.value, next->value,
                  Evaluate(last.ease, (time - last.time) / (next->time - last.time)));
}

std::shared_ptr<SkeletonData> SkeletonData::LoadResource(const std::string& path) {
  const std::string file = "skeletons/" + path + ".json";
  const Json source = ReadJsonAsset(file);
  Fields fields(Field(&source, file));
  auto data = std::make_shared<SkeletonData>();
  // Each bone is read against the list so far and appended afterwards, which keeps parents ahead
  // of their children as Skeleton::Draw needs.
  for (const Field& bone : fields["bones"].Items()) data->bones.push_back(ReadBone(Fields(bone), *data));
  for (const Field& slot : fields["slots"].Items()) data->slots.push_back(ReadSlot(Fields(slot), *data));
  for (const auto& [name, animation] : fields["animations"].Members()) {
    data->animations[std::string(name)] = ReadAnimation(Fields(animation), *data);
  }
  fields.RejectUnknown();
  return data;
}

}  // namespace jv
