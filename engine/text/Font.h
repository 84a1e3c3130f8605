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

  bool Has(char32_t character) const;
  float Advance(char32_t character);
  // `shift` moves the glyph right by a part of a pixel; `outline` widens it by that many pixels all round.
  GlyphImage Render(char32_t character, float pixelSize, float shift, float outline);

 private:
  explicit Font(const char* name);

  FT_FaceRec_* mFace = nullptr;
  std::unordered_map<char32_t, float> mAdvances;
};

}  // namespace jv
