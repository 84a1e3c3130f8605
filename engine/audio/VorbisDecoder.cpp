#include "engine/audio/VorbisDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>
#include <stdexcept>

namespace jv {

// The open stream, and the callbacks through which libvorbisfile reads its bytes.
struct VorbisDecoder::File {
  explicit File(std::string_view content) : bytes(content) {
    if (ov_open_callbacks(this, &stream, nullptr, 0, {&Read, &Seek, nullptr, &Tell}) != 0) {
      throw std::runtime_error("it is not Ogg Vorbis; encode it again");
    }
  }
  ~File() { ov_clear(&stream); }

  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
    File& file = *static_cast<File*>(self);
    const std::size_t copied = file.bytes.copy(static_cast<char*>(into), size * count, file.position);
    file.position += copied;
    return copied / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int origin) {
    File& file = *static_cast<File*>(self);
    const ogg_int64_t size = std::ssize(file.bytes);
    if (origin == SEEK_CUR) offset += Tell(self);
    if (origin == SEEK_END) offset += size;
    if (offset < 0 || offset > size) return -1;
    file.position = static_cast<std::size_t>(offset);
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<File*>(self)->position); }

  std::string_view bytes;
  std::size_t position = 0;
  OggVorbis_File stream{};
};

VorbisDecoder::VorbisDecoder(std::string_view bytes) : mFile(std::make_unique<File>(bytes)) {
  const vorbis_info& info = *ov_info(&mFile->stream, -1);
  mChannels = info.channels;
  mSampleRate = static_cast<int>(info.rate);
  mLength = ov_time_total(&mFile->stream, -1);
  if (mChannels > 2 || ov_streams(&mFile->stream) != 1 || !(mLength > 0)) {
    throw std::runtime_error("it must hold one mono or stereo sound that is not empty; encode it again");
  }
}

VorbisDecoder::~VorbisDecoder() = default;

void VorbisDecoder::Rewind() { ov_pcm_seek(&mFile->stream, 0); }

std::size_t VorbisDecoder::Read(std::span<std::int16_t> samples) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;
  std::size_t written = 0;
  while (written < samples.size()) {
    const std::span<std::int16_t> room = samples.subspan(written);
    const long bytes =
        ov_read(&mFile->stream, reinterpret_cast<char*>(room.data()), static_cast<int>(room.size_bytes()),
                kBigEndian, sizeof(std::int16_t), kSigned, nullptr);
    if (bytes == OV_HOLE) continue;  // A damaged page is skipped.
    if (bytes <= 0) break;
    written += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
  }
  return written;
}

}  // namespace jv
