#pragma once

#include <cstdint>

namespace jv {

// The frame clock, in seconds. "Unscaled" time ignores the time scale.
class Time {
 public:
  // A longer frame, such as the first after a pause, counts as this long.
  static constexpr double kLongestStep = 0.1;

  static inline float timeScale = 1;
  static inline float fixedDeltaTime = 0.02f;

  static float deltaTime() { return sDeltaTime; }
  static float unscaledDeltaTime() { return sUnscaledDeltaTime; }
  static double time() { return sTime; }
  static double unscaledTime() { return sUnscaledTime; }
  // The frames' true lengths added up, with no cap.
  static double realtimeSinceStartup() { return sRealtime; }
  static std::int64_t frameCount() { return sFrameCount; }

  // Begins a frame that comes this long after the last.
  static void Advance(double seconds) {
    const double step = seconds < kLongestStep ? seconds : kLongestStep;
    sUnscaledDeltaTime = static_cast<float>(step);
    sDeltaTime = sUnscaledDeltaTime * timeScale;
    sTime += step * timeScale;
    sUnscaledTime += step;
    sRealtime += seconds;
    ++sFrameCount;
  }

 private:
  static inline float sDeltaTime = 0;
  static inline float sUnscaledDeltaTime = 0;
  static inline double sTime = 0;
  static inline double sUnscaledTime = 0;
  static inline double sRealtime = 0;
  static inline std::int64_t sFrameCount = 0;
};

// Sums of frame lengths miss a round time by rounding errors; what is this near its time is due.
inline constexpr float kTimeTolerance = 1e-5f;

}  // namespace jv
