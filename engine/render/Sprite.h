#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace jv {

class Texture;

// A named piece of an atlas page.
struct Sprite {
  // "game/heart" is the sprite "heart" of the atlas "UI/game". Throws AssetError if there is none.
  static std::shared_ptr<const Sprite> Load(const std::string& path);

  std::string name;
  std::shared_ptr<Texture> texture;
  // The texture coordinates of its lower left and upper right corners.
  Rect uv;
  // Its native size and its nine-slice borders, in canvas units.
  Vec2 size{0};
  Vec2 lowerLeftBorder{0};
  Vec2 upperRightBorder{0};
};

using SpritePtr = std::shared_ptr<const Sprite>;

// The sprites that the build has packed together. A resource, such as "UI/game"; its sprites keep it loaded.
class SpriteAtlas : public std::enable_shared_from_this<SpriteAtlas> {
 public:
  static std::shared_ptr<SpriteAtlas> LoadResource(const std::string& path);

  // None if the atlas has no sprite of that name.
  SpritePtr GetSprite(std::string_view name) const;

 private:
  std::map<std::string, Sprite, std::less<>> mSprites;
};

}  // namespace jv
