/*
 * Counts frames until half a second of real time has passed, then shows their rate and starts a
 * new count.
 */
#include "engine/ui/FrameRateCounter.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"

namespace jv {
namespace {

const ComponentType<FrameRateCounter> kType("FrameRateCounter");

constexpr double kSampleSeconds = 0.5;

}  // namespace

void FrameRateCounter::OnEnable() { Restart(); }

void FrameRateCounter::OnFrame() {
  ++mFrames;
  const double seconds = Time::realtimeSinceStartup() - mSince;
  if (seconds < kSampleSeconds) return;
  // Divides by the time that has really passed: 31 frames in 0.52 seconds show as 60.
  node().RequireComponent<Text>().SetText(fmt::format("{:.0f} FPS", mFrames / seconds));
  Restart();
}

void FrameRateCounter::Restart() {
  mSince = Time::realtimeSinceStartup();
  mFrames = 0;
}

}  // namespace jv
