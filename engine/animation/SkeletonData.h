#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Color.h"
#include "engine/render/Affine.h"
#include "engine/render/Sprite.h"

namespace jv {

// A value keyed over time.
struct Track {
  struct Key {
    float time;
    Vec2 value;
    // To the next key.
    Ease ease;
  };

  // The first and the last key hold before and after them. With no keys the value is `rest`.
  Vec2 At(float time, Vec2 rest) const;

  std::vector<Key> keys;
};

// Bones, the sprites on them and their animations. A resource: skeletons/<path>.json.
struct SkeletonData {
  struct Placement {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
  };
  struct Bone {
    std::string name;
    // An earlier bone, or -1.
    int parent = -1;
    Placement rest;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    // Its description, without its page, which a skeleton that shows it holds.
    SpritePtr sprite;
    Rect rect;
    Affine onBone;
    Color color;
  };
  struct BoneTracks {
    Track position;
    Track rotation;
    Track scale;
  };
  struct Animation {
    float duration = 0;
    // One for each bone, and one for each slot.
    std::vector<BoneTracks> bones;
    std::vector<Track> alphas;
  };

  static std::shared_ptr<SkeletonData> LoadResource(const std::string& path);

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace jv
