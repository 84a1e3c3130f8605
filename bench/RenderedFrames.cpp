#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "bench/Village.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "tests/playtest/driver/Player.h"

namespace jv {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Every frame from the start, each one drawn by the real renderer into a hidden render target of the screen's
// size, with the textures that it uploads to the GPU, until the GPU has finished it. Frames after its end are
// neither drawn nor timed.
class FrameRecorder : public Tracked {
 public:
  FrameRecorder() {
    Renderer::OpenOffscreen();
    Player::onFrame.Add(this, [this] {
      Renderer::Present(Vec2(0));
      Renderer::Finish();
      const Clock::time_point now = Clock::now();
      frames.emplace_back(now - mLast);
      mLast = now;
      if (splashFrames == 0 && World::Find("MainScene")) splashFrames = frames.size() - 1;
    });
  }

  // The frames since that one, counted from the start.
  std::vector<Milliseconds> Since(std::size_t first) const { return {frames.begin() + first, frames.end()}; }

  std::vector<Milliseconds> frames;
  // Those before the one that brings the village, which is the first of those that it counts.
  std::size_t splashFrames = 0;

 private:
  Clock::time_point mLast = Clock::now();
};

double Median(std::vector<Milliseconds> frames) {
  std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
  return frames[frames.size() / 2].count();
}

double Worst(const std::vector<Milliseconds>& frames) { return std::ranges::max(frames).count(); }

// From the start of a returning player's game: the frames after the splash, by the usual one, the worst and
// the one that brings the village, the worst from the tap that first opens each sliding panel until it
// stands, and the usual one while it stands. Run it alone, with the offscreen driver, since the village that
// the others enter is the one it times:
//
//     SDL_VIDEODRIVER=offscreen build/release/bench --benchmark_filter=RenderedFrames
void RenderedFrames(benchmark::State& state) {
  if (World::Find("MainScene"))
    return state.SkipWithError("the village is there already; run this one alone");
  FrameRecorder recorder;
  for ([[maybe_unused]] auto iteration : state) {
    EnterCompleteVillage();
    const std::vector<Milliseconds> village = recorder.Since(recorder.splashFrames);
    const double usual = Median(village);
    state.SetIterationTime(Worst(village) / 1000);
    state.counters["usual_ms"] = usual;
    state.counters["after_splash_worst_ms"] = Worst(village);
    // The frame that brings the village, which the worst frame on a busy machine may not be.
    state.counters["arrival_ms"] = village.front().count();
    // The sliding panels, which bring the most textures.
    for (const Panel& panel : std::span(kPanels).first(3)) {
      const std::size_t tapped = recorder.frames.size();
      TapAndSettle(panel.opener);
      const std::vector<Milliseconds> opening = recorder.Since(tapped);
      state.counters[std::string(panel.name) + "_opening_worst_ms"] = Worst(opening);
      // The last second of the settling, when the panel stands.
      state.counters[std::string(panel.name) + "_standing_ms"] =
          Median({opening.end() - std::min<std::ptrdiff_t>(60, std::ssize(opening)), opening.end()});
      TapAndSettle(panel.closer);
    }
  }
}
BENCHMARK(RenderedFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace jv
