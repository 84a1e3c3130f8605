#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/FrameStep.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace jv {
namespace {

constexpr int kMargin = 1;
// The village's texts fill 22 rows on a screen 530 pixels wide and 42 on one 1080 wide; each panel's then
// make the page grow, to 256 and 512 rows with all of them.
constexpr int kFirstRows = 64;
// A glyph takes about 30 microseconds to rasterise, its outline as long again: a panel's 40 glyphs made its
// text's first frame in view 1.7 to 2.3 times the usual frame (bench/frames/real_window.py). While the panel
// slides in, this many a frame come well within its 600 ms below the screen.
constexpr int kAheadPerFrame = 4;

int sGeneration = 0;

int SideForScreen() { return Screen::width() > 800 ? 2048 : 1024; }

// Fills the texture in rows, as tall as they need up to a square, and begins anew when that is full.
class Page {
 public:
  // Its texture coordinates in texels, which stay right as the page grows.
  GlyphAtlas::Glyph Add(const GlyphImage& image) {
    const auto [width, height] = Padded(image);
    if (image.coverage.empty() || std::max(width, height) > side) return {};
    if (mX + width > side) StartRow(mY + mRowHeight);
    if (mY + height > side) BeginAnew();
    if (mY + height > rows()) Grow(mY + height);

    // With the row below, which filtering reaches at the glyph's lower edge: a row that the page has grown by
    // reaches the GPU only once it is edited.
    AlphaBitmap& alpha = texture->EditAlphaRows(mY, std::min(height + 1, rows() - mY));
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        alpha.At(mX + kMargin + x, mY + kMargin + y) = image.coverage[y * image.width + x];
      }
    }
    const Vec2 lowerLeft(image.left - kMargin, image.top + kMargin - height);
    const GlyphAtlas::Glyph glyph{{lowerLeft, lowerLeft + Vec2(width, height)},
                                  {Vec2(mX, mY + height), Vec2(mX + width, mY)}};
    mX += width;
    mRowHeight = std::max(mRowHeight, height);
    return glyph;
  }

  // Whether Add would place it without beginning anew.
  bool Fits(const GlyphImage& image) const {
    const auto [width, height] = Padded(image);
    return (mX + width > side ? mY + mRowHeight : mY) + height <= side;
  }

 private:
  // Its size in the page, with its margin.
  static std::pair<int, int> Padded(const GlyphImage& image) {
    return {image.width + 2 * kMargin, image.height + 2 * kMargin};
  }

  int rows() const { return static_cast<int>(texture->size().y); }

  void StartRow(int y) {
    mY = y;
    mX = mRowHeight = 0;
  }

  // Twice as tall, or more if need be. The glyphs keep their texels, but their texture coordinates change.
  void Grow(int needed) {
    int grown = rows();
    while (grown < needed) grown *= 2;
    texture->GrowAlpha(std::min(grown, side));
    ++sGeneration;
  }

  void BeginAnew() {
    std::vector<std::uint8_t>& alpha = texture->EditAlphaRows(0, rows()).alpha;
    std::fill(alpha.begin(), alpha.end(), 0);
    glyphs.clear();
    StartRow(0);
    ++sGeneration;
  }

  int mX = 0;
  int mY = 0;
  int mRowHeight = 0;

 public:
  const int side = SideForScreen();
  // White, so that filtering at a glyph's edge does not darken it, and kept as its opacity alone.
  std::shared_ptr<Texture> texture = Texture::Create(AlphaBitmap(side, std::min(kFirstRows, side)));
  std::map<GlyphAtlas::Key, GlyphAtlas::Glyph> glyphs;
};

// Rasterising a glyph takes time and memory by the square of its size, however little of it would fit.
bool IsWithin(const Page& page, const GlyphAtlas::Key& key) {
  return !std::isnan(key.pixelSize) && key.pixelSize <= static_cast<float>(page.side);
}

GlyphImage Render(const GlyphAtlas::Key& key) {
  return Font::Get(key.bold).Render(key.character, key.pixelSize, key.shift, key.outline);
}

GlyphAtlas::Glyph InTextureCoordinates(const Page& page, const GlyphAtlas::Glyph& glyph) {
  const Vec2 size = page.texture->size();
  return {glyph.box, {glyph.uv.min / size, glyph.uv.max / size}};
}

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Get(const Key& key) {
  Page& page = Immortal<Page>();
  if (!IsWithin(page, key)) return {};
  auto found = page.glyphs.find(key);
  if (found == page.glyphs.end()) found = page.glyphs.emplace(key, page.Add(Render(key))).first;
  return InTextureCoordinates(page, found->second);
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::GetAhead(const Key& key) {
  static std::int64_t frame = -1;
  static int rasterised = 0;
  static int fullInGeneration = -1;
  Page& page = Immortal<Page>();
  if (!IsWithin(page, key) || page.glyphs.contains(key)) return Get(key);
  if (std::exchange(frame, Time::frameCount()) != Time::frameCount()) rasterised = 0;
  // Nor in a frame whose costly piece is taken, such as the one that builds the panel.
  if (rasterised == kAheadPerFrame || FrameStep::taken() || fullInGeneration == sGeneration)
    return std::nullopt;
  ++rasterised;
  const GlyphImage image = Render(key);
  // Texts in view would lose their glyphs for one that may never show.
  if (!page.Fits(image)) {
    fullInGeneration = sGeneration;
    return std::nullopt;
  }
  return InTextureCoordinates(page, page.glyphs.emplace(key, page.Add(image)).first->second);
}

const Texture& GlyphAtlas::texture() { return *Immortal<Page>().texture; }

int GlyphAtlas::generation() { return sGeneration; }

}  // namespace jv
