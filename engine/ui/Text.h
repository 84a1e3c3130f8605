#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace jv {

// Shows a text in its node's rectangle, which it may overflow. Glyphs are rasterised for the screen's own
// pixels.
class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  const std::string& text() const { return mText; }
  void SetText(std::string text);
  int fontSize() const { return mFontSize; }
  void SetFontSize(int size);
  // Hides the outline that the template gave it, or shows it again.
  void SetOutlineShown(bool shown) { mOutlineShown = shown; }
  void SetOutlineColor(Color outline);
  // The colour of the outline that is drawn, if there is one.
  std::optional<Color> outline() const { return mOutlineShown ? mOutline : std::nullopt; }

  // What the text needs at its font size and, if it wraps, at its rectangle's width.
  float preferredHeight() const;

  void Read(ComponentFields& fields) override;
  void Draw(DrawList& list, const DrawState& state) override;

 private:
  // What the glyphs were laid out for.
  struct Conditions {
    Rect rect;
    float pixelsPerUnit;
    int atlasGeneration;

    bool operator==(const Conditions&) const = default;
  };

  // Until the next call on any text.
  const std::vector<TextLine>& LinesAt(int size, const Rect& rect) const;
  Vec2 Measure(const std::vector<TextLine>& lines, int size) const;
  // Where the glyphs may lie, in the node's space.
  Rect Reach(const Rect& rect) const;
  // Both alignments count from the upper left, and say how much of the spare room goes before the text.
  Vec2 Before() const;
  // With `ahead`, for a text that does not show yet: it stops, and says so, at a glyph that has to wait for a
  // later frame.
  bool LayOut(const Conditions& conditions, bool ahead = false);

  std::string mText;
  int mFontSize = 28;
  Align mAlign = Align::Center;
  VerticalAlign mVerticalAlign = VerticalAlign::Middle;
  float mLineSpacing = 1;
  bool mWrap = false;
  bool mShrink = false;
  bool mBold = false;
  bool mOutlineShown = true;
  std::optional<Color> mOutline;

  std::optional<Conditions> mLaidOutFor;
  // In pixels from the node's pivot.
  std::vector<GlyphAtlas::Glyph> mGlyphs;
  std::vector<GlyphAtlas::Glyph> mOutlineGlyphs;
};

}  // namespace jv
