#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}
#include <stdexcept>
#include <string>
#include <utility>

namespace jv {
namespace {

// Videos are also downloaded, so a file must not be able to ask for any amount of memory.
constexpr int kMaxPixels = 4096 * 4096;

struct Free {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

}  // namespace

// The decoder stays one frame ahead, because only the next frame's time says how long the current one
// lasts.
class FfmpegDecoder : public VideoDecoder {
 public:
  explicit FfmpegDecoder(const char* file) : mName(file) {
    av_log_set_level(AV_LOG_QUIET);
    OpenFile();
    OpenCodec();
    DecodeNext();
    if (!mHasNext) Fail("it holds no frame");
    mWidth = mNext->width;
    mHeight = mNext->height;
    mFirstStamp = mNext->best_effort_timestamp;
  }

  int width() const override { return mWidth; }
  int height() const override { return mHeight; }

  bool AdvanceTo(double seconds) override {
    if (mHasCurrent && seconds < mRequested) Rewind();
    mRequested = seconds;
    bool changed = false;
    while (mHasNext && (!mHasCurrent || TimeOf(*mNext) <= seconds)) {
      std::swap(mCurrent, mNext);
      mHasCurrent = changed = true;
      DecodeNext();
    }
    return changed;
  }

  YuvPlanes Convert(int width, int height) override {
    const AVFrame& frame = *mCurrent;
    const auto format = static_cast<AVPixelFormat>(frame.format);
    // The GPU converts the planes to RGB with one of the three mappings that YuvPlanes names. A frame at the
    // full range with the high definition matrix is brought to the limited range, which the scaler does as
    // it scales. Other matrices, which no camera or encoder of ours writes, are shown as standard
    // definition's, from which they differ little.
    const bool high = frame.colorspace == AVCOL_SPC_BT709;
    const bool fullRange = frame.color_range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P;
    const bool keepsFullRange = fullRange && !high;
    const YuvPlanes::Colours colours = high             ? YuvPlanes::Colours::kHigh
                                       : keepsFullRange ? YuvPlanes::Colours::kStandardFullRange
                                                        : YuvPlanes::Colours::kStandard;
    if (frame.width == width && frame.height == height && format == AV_PIX_FMT_YUV420P &&
        fullRange == keepsFullRange)
      return PlanesOf(frame, colours);

    mScaler.reset(sws_getCachedContext(mScaler.release(), frame.width, frame.height, format, width, height,
                                       AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!mScaler) Fail("its frames cannot be converted");
    constexpr int kUnchanged = 1 << 16;
    const int* matrix = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(mScaler.get(), matrix, fullRange, matrix, keepsFullRange, 0, kUnchanged,
                             kUnchanged);
    // The scaler writes whole vectors, past the end of a row, so it gets padded rows of its own, which are
    // handed out as they are: a copy would be one more frame in memory.
    if (mPadded->width != width || mPadded->height != height) av_frame_unref(mPadded.get());
    Check(sws_scale_frame(mScaler.get(), mPadded.get(), &frame));
    return PlanesOf(*mPadded, colours);
  }

 private:
  static YuvPlanes PlanesOf(const AVFrame& frame, YuvPlanes::Colours colours) {
    return {{frame.data[0], frame.data[1], frame.data[2]},
            {frame.linesize[0], frame.linesize[1], frame.linesize[2]},
            colours};
  }

  // The protocol and the container are fixed, so that neither a file's name nor its content can lead
  // elsewhere.
  void OpenFile() {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* format = nullptr;
    const int result =
        avformat_open_input(&format, ("file:" + mName).c_str(), av_find_input_format("mp4"), &options);
    av_dict_free(&options);
    mFormat.reset(format);
    Check(result);
  }

  void OpenCodec() {
    const AVCodec* codec = nullptr;
    mTrack =
        mFormat->streams[Check(av_find_best_stream(mFormat.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0))];
    mCodec.reset(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(mCodec.get(), mTrack->codecpar));
    mCodec->max_pixels = kMaxPixels;
    Check(avcodec_open2(mCodec.get(), codec, nullptr));
  }

  void DecodeNext() {
    mHasNext = false;
    int result = 0;
    while ((result = avcodec_receive_frame(mCodec.get(), mNext.get())) == AVERROR(EAGAIN)) SendPacket();
    if (result == AVERROR_EOF) return;
    Check(result);
    mHasNext = true;
  }

  void SendPacket() {
    av_packet_unref(mPacket.get());
    const int result = av_read_frame(mFormat.get(), mPacket.get());
    if (result == AVERROR_EOF) {
      Check(avcodec_send_packet(mCodec.get(), nullptr));  // Draws out the frames that the codec holds back.
      return;
    }
    Check(result);
    if (mPacket->stream_index == mTrack->index) Check(avcodec_send_packet(mCodec.get(), mPacket.get()));
  }

  void Rewind() {
    Check(av_seek_frame(mFormat.get(), mTrack->index, mFirstStamp, AVSEEK_FLAG_BACKWARD));
    avcodec_flush_buffers(mCodec.get());
    mHasCurrent = false;
    DecodeNext();
  }

  double TimeOf(const AVFrame& frame) const {
    return (static_cast<double>(frame.best_effort_timestamp) - static_cast<double>(mFirstStamp)) *
           av_q2d(mTrack->time_base);
  }

  int Check(int result) const {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    Fail(reason);
  }

  [[noreturn]] void Fail(std::string_view reason) const { throw UnplayableVideo(mName, reason); }

  std::string mName;
  Owned<AVFormatContext> mFormat;
  const AVStream* mTrack = nullptr;
  Owned<AVCodecContext> mCodec;
  Owned<AVPacket> mPacket{av_packet_alloc()};
  Owned<AVFrame> mCurrent{av_frame_alloc()};
  Owned<AVFrame> mNext{av_frame_alloc()};
  Owned<AVFrame> mPadded{av_frame_alloc()};
  Owned<SwsContext> mScaler;
  int mWidth = 0;
  int mHeight = 0;
  std::int64_t mFirstStamp = 0;
  double mRequested = 0;
  bool mHasCurrent = false;
  bool mHasNext = false;
};

}  // namespace jv

// The module's entry; see VideoDecoder::Open.
extern "C" [[gnu::visibility("default")]] jv::VideoDecoder* jvOpenVideoDecoder(const char* file) {
  return new jv::FfmpegDecoder(file);
}
