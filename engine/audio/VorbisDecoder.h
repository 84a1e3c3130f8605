#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace jv {

// Decodes mono or stereo Ogg Vorbis from a file, piece by piece, into interleaved 16-bit samples.
class VorbisDecoder {
 public:
  // Throws when the file cannot be read or is not such a sound.
  explicit VorbisDecoder(const std::string& file);
  ~VorbisDecoder();

  int channels() const { return mChannels; }
  int sampleRate() const { return mSampleRate; }
  double length() const { return mLength; }

  void Rewind();
  // Returns how many samples were written: fewer than there is room for only at the end of the sound.
  std::size_t Read(std::span<std::int16_t> samples);

 private:
  struct File;

  std::unique_ptr<File> mFile;
  int mChannels = 0;
  int mSampleRate = 0;
  double mLength = 0;
};

}  // namespace jv
