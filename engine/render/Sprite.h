#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace jv {

class SpriteAtlas;
class Texture;

// A named piece of an atlas page.
struct Sprite {
  // "game/heart" is the sprite "heart" of the atlas "UI/game". Throws AssetError if there is none.
  static std::shared_ptr<const Sprite> Load(const std::string& path);
  // The same sprite's description, without its page.
  static std::shared_ptr<const Sprite> Describe(const std::string& path);

  std::string name;
  // Its page; none in a sprite's description, which holds no page.
  std::shared_ptr<Texture> texture;
  // The atlas that it comes from, which it keeps loaded; none for a sprite made otherwise.
  const SpriteAtlas* atlas = nullptr;
  // The texture coordinates of the lower left and upper right corners of the part that is kept.
  Rect uv;
  // The part of its rectangle that the atlas keeps, as fractions from the lower left corner: the rest is
  // clear, and need not be drawn.
  Rect kept{Vec2(0), Vec2(1)};
  // Its native size and its nine-slice borders, in canvas units.
  Vec2 size{0};
  Vec2 lowerLeftBorder{0};
  Vec2 upperRightBorder{0};
  // How a sliced sprite's middle, between its borders, shows wherever the GPU samples it: wholly clear, so
  // that it need not be drawn, or wholly opaque, so that it hides what lies under it; or some of each.
  enum class Centre { Mixed, Clear, Opaque };
  Centre centre = Centre::Mixed;

  // The kept part of this rectangle, drawn in the sprite's place.
  Rect Kept(const Rect& rect) const { return {rect.At(kept.min), rect.At(kept.max)}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// The sprites that the build has packed together, on pages grouped by the screen that shows them. A resource,
// such as "UI/game". Its sprites keep it loaded, and each its page, "UI/game-0" say: a page goes once nothing
// holds a sprite of it, so that what a screen holds of an atlas is its own pages.
class SpriteAtlas : public std::enable_shared_from_this<SpriteAtlas> {
 public:
  static std::shared_ptr<SpriteAtlas> LoadResource(const std::string& path);

  // None if the atlas has no sprite of that name. The same sprite while anything holds it.
  SpritePtr GetSprite(std::string_view name) const;
  // The same without its page, which it does not hold: all that a hidden image keeps of its sprite.
  SpritePtr DescribeSprite(std::string_view name) const;
  // The resource paths of its pages.
  std::vector<std::string> Pages() const;

 private:
  struct Entry {
    Sprite sprite;
    std::string page;
    mutable std::weak_ptr<const Sprite> given;
  };

  std::map<std::string, Entry, std::less<>> mSprites;
};

}  // namespace jv
