/*
 * Wraps libvorbisfile: the constructor opens and checks the stream, then Read decodes from the
 * current position until the room is full or the sound ends. Defining File here keeps the
 * library's header out of the class's own.
 */
#include "engine/audio/VorbisDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>

namespace jv {

// The open stream, read through the C library's buffered file.
struct VorbisDecoder::File {
  explicit File(const std::string& path) {
    if (const int result = ov_fopen(path.c_str(), &stream); result != 0) {
      throw std::runtime_error(result == -1 ? "it cannot be read" : "it is not Ogg Vorbis; encode it again");
    }
  }
  ~File() { ov_clear(&stream); }

  OggVorbis_File stream{};
};

VorbisDecoder::VorbisDecoder(const std::string& file) : mFile(std::make_unique<File>(file)) {
  const vorbis_info& info = *ov_info(&mFile->stream, -1);
  mChannels = info.channels;
  mSampleRate = static_cast<int>(info.rate);
  mLength = ov_time_total(&mFile->stream, -1);
  // A chained file could change its channels or rate midway, so just one stream is accepted. A
  // failed ov_time_total is negative and is refused here too. Throwing still closes the file,
  // since mFile is already built.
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
  // One ov_read may give less than asked, hence the loop. It counts bytes: 4096 are 2048 samples,
  // or 1024 per channel in stereo.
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
