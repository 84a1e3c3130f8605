#pragma once

#include <compare>
#include <optional>

#include "engine/core/Math.h"

namespace jv {

class Texture;

// The glyphs in use, rasterised at the size at which the screen shows them, in a texture that grows taller as
// they come, up to a square. When that is full it begins anew.
class GlyphAtlas {
 public:
  struct Key {
    char32_t character;
    bool bold;
    float pixelSize;
    // See Font::Render.
    float shift;
    float outline;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 that the result is compared with for a pointer.
    auto operator<=>(const Key&) const = default;
  };
  struct Glyph {
    // In pixels from the pen, with y pointing up.
    Rect box;
    Rect uv;
  };

  // An empty one at a size that is larger than the atlas.
  static Glyph Get(const Key& key);
  // The same for a text that does not show yet: none when the glyph is not in the atlas and this frame has
  // rasterised its share of glyphs ahead of need or has taken its step (FrameStep), or when it would make the
  // atlas begin anew.
  static std::optional<Glyph> GetAhead(const Key& key);
  static const Texture& texture();
  // Changes when the atlas grows or begins anew, which makes every Glyph from before wrong.
  static int generation();
};

}  // namespace jv
