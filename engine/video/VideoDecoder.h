#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace jv {

// Decodes the frames of a local MP4 file; its sound is not read. Every error is an exception that names the
// file. The decoder and the libraries that it stands on are the module "video" (see HeldModule), which is
// loaded while a decoder lives: Open may load it, and destroying the last decoder unloads it, so that both
// take milliseconds and are best done on a thread that the frames do not wait for. Any thread may open a
// decoder, and then hand it to another.
class VideoDecoder {
 public:
  static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file);
  virtual ~VideoDecoder() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;

  // Decodes up to the frame that is shown at `seconds`. Returns whether the current frame changed.
  virtual bool AdvanceTo(double seconds) = 0;
  // The current frame at this size, as planes of Y, U and V: the decoder's own, until its next call. Needs
  // an AdvanceTo before it.
  virtual YuvPlanes Convert(int width, int height) = 0;
};

// What is thrown for a file that cannot be played.
inline std::runtime_error UnplayableVideo(const std::filesystem::path& file, std::string_view reason) {
  return std::runtime_error(
      fmt::format("{} cannot be played ({}); replace it with a whole MP4 video", file.string(), reason));
}

}  // namespace jv
