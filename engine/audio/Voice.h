#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/VorbisDecoder.h"

namespace jv {

class AudioClip;

// One sounding of a clip on the open AudioDevice. It decodes only a little ahead of what is heard, so a long
// piece of music starts at once and takes no more memory than its file.
class Voice {
 public:
  explicit Voice(std::shared_ptr<const AudioClip> clip);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void SetGain(float gain);
  // Replaces what has been heard by what comes next. Call it every frame; the first call starts the sound.
  void Feed(bool loop);

 private:
  static constexpr int kChunkCount = 8;

  bool QueueChunk(bool loop);

  std::shared_ptr<const AudioClip> mClip;
  VorbisDecoder mDecoder;
  std::vector<std::int16_t> mChunk;
  unsigned mSource = 0;
  std::array<unsigned, kChunkCount> mBuffers{};
  std::vector<unsigned> mFreeBuffers;
};

}  // namespace jv
