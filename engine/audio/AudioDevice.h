#pragma once

#include <vector>

namespace jv {

// The sound output, open for as long as this object lives; at most one exists. Without one, or on a machine
// that has no sound, audio sources keep time as usual and nothing is decoded or heard.
class AudioDevice {
 public:
  enum class Kind {
    Speakers,
    Loopback,  // Mixes into memory, and only when Render asks.
  };

  static constexpr int kLoopbackRate = 44100;

  explicit AudioDevice(Kind kind = Kind::Speakers);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  static bool isOpen();
  // The factor on the whole mix. It may be set before a device opens.
  static void SetGain(float gain);

  // The next `seconds` of a loopback device's mix, as mono samples from -1 to 1.
  std::vector<float> Render(float seconds);

 private:
  static void Close();
};

}  // namespace jv
