/*
 * Measures single characters and renders them to coverage bitmaps with FreeType, from a regular
 * and a bold face that share one library handle. Advance caches unscaled widths, while Render sets
 * the face's size at each call, so neither depends on a size left by the other.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>

#include "engine/assets/AssetError.h"
#include "engine/assets/PackagedAssets.h"

namespace jv {
namespace {

FT_Library Library() {
  static const FT_Library library = [] {
    FT_Library made = nullptr;
    FT_Init_FreeType(&made);
    return made;
  }();
  return library;
}

// The typeface's pen is too fine for a phone, so its strokes are thickened by these parts of the font size.
// Chinese characters get half of it, or their many strokes would run together.
constexpr float kRegularThickening = 0.016f;
constexpr float kBoldThickening = 0.034f;

// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

// Swaps the glyph for one grown outwards by `pixels`; the old one is destroyed, and the reference
// hands the caller the new one.
void Widen(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(Library(), &stroker);
  FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

}  // namespace

Font::Font(const char* name, float thickening) : mThickening(thickening) {
  if (FT_New_Face(Library(), PackagedAssets::PathOf(name).c_str(), 0, &mFace) != 0) {
    throw AssetError(std::string(name) + ": cannot be read as a font");
  }
}

Font& Font::Get(bool bold) {
  if (bold) {
    static Font* const heavy = new Font("fonts/bold.ttf", kBoldThickening);
    return *heavy;
  }
  static Font* const regular = new Font("fonts/regular.ttf", kRegularThickening);
  return *regular;
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(mFace, character) != 0; }

// The result is a fraction of the em, to be multiplied by the font size: 1024 units in an em of
// 2048 give 0.5.
float Font::Advance(char32_t character) {
  const auto [entry, isNew] = mAdvances.try_emplace(character);
  if (isNew) {
    FT_Fixed units = 0;
    FT_Get_Advance(mFace, FT_Get_Char_Index(mFace, character), FT_LOAD_NO_SCALE, &units);
    entry->second = static_cast<float>(units) / mFace->units_per_EM;
  }
  return entry->second;
}

GlyphImage Font::Render(char32_t character, float pixelSize, float shift, float outline) {
  FT_Glyph glyph = nullptr;
  if (FT_Set_Char_Size(mFace, 0, Fixed(pixelSize), 72, 72) != 0 ||
      FT_Load_Char(mFace, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  // At 50 pixels the regular face gains 0.8 pixels, or 0.4 for a wide character.
  const float thickening = mThickening * pixelSize / (IsWide(character) ? 2 : 1);
  FT_Outline_Embolden(&mFace->glyph->outline, Fixed(thickening));
  // Emboldening grows the outline to the right and up, so half of that is taken back to keep the
  // character centred.
  FT_Outline_Translate(&mFace->glyph->outline, Fixed(shift - thickening / 2), Fixed(-thickening / 2));
  if (FT_Get_Glyph(mFace->glyph, &glyph) != 0) return {};
  if (outline > 0) Widen(glyph, outline);

  GlyphImage image;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = rendered->bitmap;
    image = {
        static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), rendered->left, rendered->top, {}};
    // Rows of the bitmap may be padded to `pitch` bytes; the copy is packed to `width`.
    for (int y = 0; y < image.height; ++y) {
      const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
      image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
  }
  // A successful conversion has already replaced the outline with the bitmap, so this frees
  // whichever is left.
  FT_Done_Glyph(glyph);
  return image;
}

}  // namespace jv
