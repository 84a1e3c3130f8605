#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Immortal.h"
#include "engine/host/Screen.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace jv {
namespace {

constexpr int kMargin = 1;

int sGeneration = 0;

int SideForScreen() { return Screen::width() > 800 ? 2048 : 1024; }

// Fills the texture in rows.
class Page {
 public:
  GlyphAtlas::Glyph Add(const GlyphImage& image) {
    const int width = image.width + 2 * kMargin;
    const int height = image.height + 2 * kMargin;
    if (image.coverage.empty() || std::max(width, height) > mSide) return {};
    if (mX + width > mSide) StartRow(mY + mRowHeight);
    if (mY + height > mSide) BeginAnew();

    AlphaBitmap& alpha = texture->EditAlphaRows(mY, height);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        alpha.At(mX + kMargin + x, mY + kMargin + y) = image.coverage[y * image.width + x];
      }
    }
    const Vec2 lowerLeft(image.left - kMargin, image.top + kMargin - height);
    const GlyphAtlas::Glyph glyph{
        {lowerLeft, lowerLeft + Vec2(width, height)},
        {Vec2(mX, mY + height) / texture->size(), Vec2(mX + width, mY) / texture->size()}};
    mX += width;
    mRowHeight = std::max(mRowHeight, height);
    return glyph;
  }

 private:
  void StartRow(int y) {
    mY = y;
    mX = mRowHeight = 0;
  }

  void BeginAnew() {
    std::vector<std::uint8_t>& alpha = texture->EditAlphaRows(0, mSide).alpha;
    std::fill(alpha.begin(), alpha.end(), 0);
    glyphs.clear();
    StartRow(0);
    ++sGeneration;
  }

  int mSide = SideForScreen();
  int mX = 0;
  int mY = 0;
  int mRowHeight = 0;

 public:
  // White, so that filtering at a glyph's edge does not darken it, and kept as its opacity alone.
  std::shared_ptr<Texture> texture = Texture::Create(AlphaBitmap(mSide, mSide));
  std::map<GlyphAtlas::Key, GlyphAtlas::Glyph> glyphs;
};

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Get(const Key& key) {
  Page& page = Immortal<Page>();
  // Rasterising a glyph takes time and memory by the square of its size, however little of it would fit.
  if (std::isnan(key.pixelSize) || key.pixelSize > page.texture->size().y) return {};
  if (const auto found = page.glyphs.find(key); found != page.glyphs.end()) return found->second;
  const Glyph glyph =
      page.Add(Font::Get(key.bold).Render(key.character, key.pixelSize, key.shift, key.outline));
  return page.glyphs[key] = glyph;
}

const Texture& GlyphAtlas::texture() { return *Immortal<Page>().texture; }

int GlyphAtlas::generation() { return sGeneration; }

}  // namespace jv
