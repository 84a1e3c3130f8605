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

// Pixels laid out as a Bitmap's, with `pitch` bytes from the start of one row to the next's, that belong to
// someone else.
struct PixelRows {
  const std::uint8_t* pixels = nullptr;
  int pitch = 0;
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
