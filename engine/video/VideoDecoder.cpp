#include "engine/video/VideoDecoder.h"

#include "engine/core/Modules.h"

namespace jv {

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file) {
  static auto* const open = Modules::Find<VideoDecoder*(const char*)>("video", "jvOpenVideoDecoder");
  return std::unique_ptr<VideoDecoder>(open(file.c_str()));
}

}  // namespace jv
