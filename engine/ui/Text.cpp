#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Font.h"

namespace jv {
namespace {

const ComponentType<Text> kType("Text");

constexpr int kLargestSize = 400;
constexpr int kSmallestShrunkSize = 10;
constexpr float kOutlineWidth = 0.09f;
// Narrow letters are placed to a third of a pixel, or their spacing would look uneven. Chinese characters
// need not be.
constexpr float kShiftsPerPixel = 3;

}  // namespace

void Text::SetText(std::string text) {
  if (text != mText) mLaidOutFor.reset();
  mText = std::move(text);
}

void Text::SetFontSize(int size) {
  mFontSize = std::clamp(size, 1, kLargestSize);
  mLaidOutFor.reset();
}

float Text::preferredHeight() const { return Measure(LinesAt(mFontSize, transform().rect()), mFontSize).y; }

void Text::Read(ComponentFields& fields) {
  Graphic::Read(fields);
  fields.Read("text", mText);
  if (const Field size = fields["size"]; size.exists()) SetFontSize(size.As<int>());
  fields.Read("align", mAlign, {"left", "center", "right"});
  fields.Read("valign", mVerticalAlign, {"top", "middle", "bottom"});
  fields.Read("lineSpacing", mLineSpacing);
  fields.Read("wrap", mWrap);
  fields.Read("shrink", mShrink);
  fields.Read("bold", mBold);
  if (const Field outline = fields["outline"]; outline.exists()) mOutline = outline.As<Color>();
}

void Text::SetOutlineColor(Color outline) {
  // A text without an outline has none laid out.
  if (!mOutline) mLaidOutFor.reset();
  mOutline = outline;
}

void Text::Draw(DrawList& list, const DrawState& state) {
  const Color fill = ColorIn(state);
  if (fill.a <= 0 || mText.empty()) return;
  const Conditions conditions{state.rect, state.pixelsPerUnit, GlyphAtlas::generation()};
  if (mLaidOutFor != conditions) {
    // Rasterising glyphs takes time: a text that falls wholly outside its clip, as a sliding panel's do while
    // they wait below the screen, has a few rasterised a frame until it is laid out, ahead of showing.
    if (state.localToPixels().Bounds(Reach(state.rect)).Intersection(state.clip).empty()) {
      LayOut(conditions, /*ahead=*/true);
      return;
    }
    LayOut(conditions);
  }

  Affine toPixels = state.localToPixels() * Affine::Placed(Vec2(0), 0, Vec2(1 / state.pixelsPerUnit));
  toPixels.origin = glm::round(toPixels.origin);
  const Paint paint{&GlyphAtlas::texture(), state.clip};
  const auto add = [&](const std::vector<GlyphAtlas::Glyph>& glyphs, Pixel tint) {
    for (const GlyphAtlas::Glyph& glyph : glyphs) list.AddQuad(paint, toPixels, glyph.box, glyph.uv, tint);
  };
  if (mOutline && mOutlineShown) add(mOutlineGlyphs, ToPixel(mOutline->WithAlpha(mOutline->a * fill.a)));
  add(mGlyphs, ToPixel(fill));
}

const std::vector<TextLine>& Text::LinesAt(int size, const Rect& rect) const {
  // One for all texts, which are laid out one at a time, so that its memory serves them all.
  return Immortal<LineBreaker>().Break(mText, Font::Get(mBold),
                                       mWrap ? std::optional(rect.size().x / size) : std::nullopt);
}

Vec2 Text::Measure(const std::vector<TextLine>& lines, int size) const {
  if (lines.empty()) return Vec2(0);
  float width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  return Vec2(width, Font::kLineHeight * (1 + mLineSpacing * (lines.size() - 1))) * static_cast<float>(size);
}

Rect Text::Reach(const Rect& rect) const {
  // Shrinking and wrapping at a smaller size only narrow the lines, so that the lines at the font size bound
  // them, aligned as LayOut aligns them. A font size all round leaves room for accents and outlines.
  const Vec2 overflow = glm::max(Measure(LinesAt(mFontSize, rect), mFontSize) - rect.size(), Vec2(0));
  const Vec2 before = Before();
  const Vec2 margin(static_cast<float>(mFontSize));
  return {rect.min - overflow * Vec2(before.x, 1 - before.y) - margin,
          rect.max + overflow * Vec2(1 - before.x, before.y) + margin};
}

Vec2 Text::Before() const { return {static_cast<float>(mAlign) / 2, static_cast<float>(mVerticalAlign) / 2}; }

bool Text::LayOut(const Conditions& conditions, bool ahead) {
  const Rect& rect = conditions.rect;
  int size = mFontSize;
  const std::vector<TextLine>* lines = &LinesAt(size, rect);
  const auto overflows = [&] {
    const Vec2 needed = Measure(*lines, size);
    return needed.x > rect.size().x || (lines->size() > 1 && needed.y > rect.size().y);
  };
  while (mShrink && size > kSmallestShrunkSize && overflows()) lines = &LinesAt(--size, rect);

  const Vec2 before = Before();
  const float scale = conditions.pixelsPerUnit;
  const float pixelSize = std::round(size * scale * 4) / 4;
  float baseline =
      (rect.max.y - (rect.size().y - Measure(*lines, size).y) * before.y - Font::kAscent * size) * scale;
  mGlyphs.clear();
  mOutlineGlyphs.clear();
  // At most a glyph a character, in one allocation rather than several as they come.
  std::size_t characters = 0;
  for (const TextLine& line : *lines) characters += line.characters.size();
  mGlyphs.reserve(characters);
  if (mOutline) mOutlineGlyphs.reserve(characters);
  for (const TextLine& line : *lines) {
    float pen = (rect.min.x + (rect.size().x - line.width * size) * before.x) * scale;
    for (const char32_t character : line.characters) {
      const CharacterBox box = BoxOf(character, Font::Get(mBold), line.chinese);
      const float start = pen + box.inset * size * scale;
      const float steps = Font::IsWide(character) ? 1 : kShiftsPerPixel;
      const Vec2 corner(std::floor(start + 0.5f / steps), std::round(baseline));
      const float shift = std::max(std::round((start - corner.x) * steps), 0.0f) / steps;
      // Whether the glyph was placed, or had none to place.
      const auto place = [&](std::vector<GlyphAtlas::Glyph>& glyphs, float outline) {
        const GlyphAtlas::Key key{character, mBold, pixelSize, shift, outline};
        const std::optional<GlyphAtlas::Glyph> glyph =
            ahead ? GlyphAtlas::GetAhead(key) : GlyphAtlas::Get(key);
        if (glyph && !glyph->box.empty())
          glyphs.push_back({{glyph->box.min + corner, glyph->box.max + corner}, glyph->uv});
        return glyph.has_value();
      };
      if (!place(mGlyphs, 0) || (mOutline && !place(mOutlineGlyphs, kOutlineWidth * pixelSize))) return false;
      pen += box.advance * size * scale;
    }
    baseline -= Font::kLineHeight * mLineSpacing * size * scale;
  }
  mLaidOutFor = conditions;
  return true;
}

}  // namespace jv
