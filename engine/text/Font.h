#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace jv {

// A glyph's coverage, row by row from the top.
struct GlyphImage {
  int width = 0;
  int height = 0;
  // From the pen to the upper left corner.
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

// One weight of the packaged typeface. Lengths are in units of the font size unless they are pixels.
class Font {
 public:
  // The distance between baselines, and how far a baseline lies below the top of its line.
  static constexpr float kLineHeight = 1.25f;
  static constexpr float kAscent = 0.97f;

  // Throws AssetError if the font file is missing or broken.
  static Font& Get(bool bold);
  // Whether it is one of the full-width characters of Chinese.
  static bool IsWide(char32_t character) { return character >= 0x2E80; }

  bool Has(char32_t character) const;
  float Advance(char32_t character);
  // `shift` moves the glyph right by a part of a pixel; `outline` widens it by that many pixels all round.
  GlyphImage Render(char32_t character, float pixelSize, float shift, float outline);

 private:
  Font(const char* name, float thickening);

  FT_FaceRec_* mFace = nullptr;
  float mThickening;
  std::unordered_map<char32_t, float> mAdvances;
};

}  // namespace jv
