#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace jv {

// Decodes the pictures of a local MP4 file; its sound is not read. Every error is an exception that names the
// file.
class VideoDecoder {
 public:
  explicit VideoDecoder(const std::filesystem::path& file);
  ~VideoDecoder();

  int width() const;
  int height() const;
  double length() const;

  // Decodes up to the picture that is shown at `seconds`. Returns whether the current picture changed.
  bool AdvanceTo(double seconds);
  // The current picture as RGBA bytes, top row first; valid until the next call. Needs an AdvanceTo before
  // it.
  std::span<const std::uint8_t> Pixels();

 private:
  class Stream;

  std::unique_ptr<Stream> mStream;
};

}  // namespace jv
