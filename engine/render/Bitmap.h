#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace jv {

// Red, green, blue and opacity.
using Pixel = std::array<std::uint8_t, 4>;

// An image in memory, row by row from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  // Throws AssetError if the file is no image.
  static Bitmap Load(const std::string& path);
  // Loads on one of the worker threads.
  static std::future<Bitmap> StartLoading(const std::string& path);
  std::string EncodePng() const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  // The bytes of one row.
  int pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// A video's frame as video carries it, in planes of a byte a sample that belong to someone else: the
// brightness (Y) of each pixel, then the two colour differences (U and V) of each square of four, so that a
// plane of them has half the width and the height, rounded up. A pixel takes a byte and a half, where RGBA
// takes four.
struct YuvPlanes {
  // How the samples map to RGB: the matrices of standard and high definition video, at the limited range
  // (16 to 235 for Y) that video uses, or standard definition's at the full range, as JPEG images use.
  enum class Colours { kStandard, kHigh, kStandardFullRange };

  std::array<const std::uint8_t*, 3> planes{};
  // The bytes from the start of one row to the next's, in each plane.
  std::array<int, 3> pitches{};
  Colours colours = Colours::kStandard;
};

// A white image in memory, of which only the opacity varies, as glyphs' coverage does: a byte a pixel, a
// quarter of a Bitmap's memory.
struct AlphaBitmap {
  AlphaBitmap() = default;
  AlphaBitmap(int width, int height)
      : width(width), height(height), alpha(static_cast<std::size_t>(width) * height) {}

  std::uint8_t& At(int x, int y) { return alpha[static_cast<std::size_t>(y) * width + x]; }
  // The rows from `first` on, as white pixels of that opacity.
  std::vector<Pixel> ToPixels(int first, int count) const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

}  // namespace jv
