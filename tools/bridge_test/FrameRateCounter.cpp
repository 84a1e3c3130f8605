#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"

namespace jv {
namespace {

// Writes the frames per second into its node's text, twice a second.
class FrameRateCounter : public Component {
 public:
  void OnFrame() override {
    ++mFrames;
    const double seconds = Time::realtimeSinceStartup() - mSince;
    if (seconds < kSampleSeconds) return;
    node().RequireComponent<Text>().SetText(fmt::format("{:.0f} FPS", mFrames / seconds));
    mSince += seconds;
    mFrames = 0;
  }

 private:
  static constexpr double kSampleSeconds = 0.5;

  double mSince = Time::realtimeSinceStartup();
  int mFrames = 0;
};

const ComponentType<FrameRateCounter> kType("FrameRateCounter");

}  // namespace
}  // namespace jv
