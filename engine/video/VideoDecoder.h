#pragma once

#include <filesystem>
#include <memory>

namespace jv {

struct Bitmap;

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
  // Writes the current picture, stretched to the size of the bitmap. Needs an AdvanceTo before it.
  void CopyTo(Bitmap& bitmap);

 private:
  class Stream;

  std::unique_ptr<Stream> mStream;
};

}  // namespace jv
