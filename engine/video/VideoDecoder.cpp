#include "engine/video/VideoDecoder.h"

#include "engine/core/Modules.h"

namespace jv {
namespace {

// The module's decoder, which keeps the module and its hundred libraries loaded while it lives: once the last
// decoder is gone, so are they.
class HeldDecoder final : public VideoDecoder {
 public:
  explicit HeldDecoder(const std::filesystem::path& file)
      : mDecoder(mModule.Find<VideoDecoder*(const char*)>("jvOpenVideoDecoder")(file.c_str())) {}

  int width() const override { return mDecoder->width(); }
  int height() const override { return mDecoder->height(); }
  bool AdvanceTo(double seconds) override { return mDecoder->AdvanceTo(seconds); }
  YuvPlanes Convert(int width, int height) override { return mDecoder->Convert(width, height); }

 private:
  // First, so that it outlives the decoder, whose code it holds.
  HeldModule mModule{"video"};
  std::unique_ptr<VideoDecoder> mDecoder;
};

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file) {
  return std::make_unique<HeldDecoder>(file);
}

}  // namespace jv
