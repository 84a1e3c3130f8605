#include "engine/audio/Voice.h"

#include <AL/al.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace jv {
namespace {

// The queue holds two seconds, enough to play through a scene load. It fills over several frames, so that
// starting a sound costs no frame much.
constexpr std::size_t kChunkFrames = 11025;
constexpr int kChunksPerFeed = 2;

int SourceValue(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

Voice::Voice(std::shared_ptr<const AudioClip> clip)
    : mClip(std::move(clip)),
      mDecoder(mClip->file()),
      mChunk(kChunkFrames * static_cast<std::size_t>(mDecoder.channels())) {
  alGenSources(1, &mSource);
  alGenBuffers(kChunkCount, mBuffers.data());
  mFreeBuffers.assign(mBuffers.begin(), mBuffers.end());
}

Voice::~Voice() {
  // A device that closed first took these with it.
  if (!AudioDevice::isOpen()) return;
  alDeleteSources(1, &mSource);
  alDeleteBuffers(kChunkCount, mBuffers.data());
}

void Voice::SetGain(float gain) { alSourcef(mSource, AL_GAIN, gain); }

void Voice::Feed(bool loop) {
  // Read before the queue is emptied: a source that stopped in between would replay its heard buffers.
  const bool stopped = SourceValue(mSource, AL_SOURCE_STATE) != AL_PLAYING;
  for (int heard = SourceValue(mSource, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    alSourceUnqueueBuffers(mSource, 1, &mFreeBuffers.emplace_back());
  }
  int queued = 0;
  while (queued < kChunksPerFeed && !mFreeBuffers.empty() && QueueChunk(loop)) ++queued;
  // Also restarts a source that ran dry during a very long frame.
  if (stopped && queued > 0) alSourcePlay(mSource);
}

bool Voice::QueueChunk(bool loop) {
  std::size_t filled = mDecoder.Read(mChunk);
  while (loop && filled < mChunk.size()) {
    mDecoder.Rewind();
    const std::size_t more = mDecoder.Read(std::span(mChunk).subspan(filled));
    if (more == 0) break;
    filled += more;
  }
  if (filled == 0) return false;

  const ALuint buffer = mFreeBuffers.back();
  mFreeBuffers.pop_back();
  alBufferData(buffer, mDecoder.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, mChunk.data(),
               static_cast<ALsizei>(filled * sizeof(std::int16_t)), mDecoder.sampleRate());
  alSourceQueueBuffers(mSource, 1, &buffer);
  return true;
}

}  // namespace jv
