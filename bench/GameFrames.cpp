#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <string>

#include "bench/Allocations.h"
#include "bench/Coverage.h"
#include "bench/Village.h"
#include "engine/host/Screen.h"
#include "engine/input/Pointer.h"
#include "tests/playtest/driver/Player.h"

namespace jv {
namespace {

// Times the frames, and counts what they cost. `prepare` runs before each, and is neither timed nor counted.
// `allocs` is the median and `allocs_worst` the most that a frame allocates; `busy_frames` is the share of
// frames that allocate at all. Of the last minute of frames at 60 a second, `allocs_worst_minute` is the most
// that a frame allocates and `busy_in_minute` the number of frames that allocate. `busy_not_saving` is the
// number of frames of the whole run that allocate without saving. `screens_drawn` is the most pixels that a
// frame shades, in screens.
template <class Prepare>
void MeasureFrames(benchmark::State& state, Prepare prepare) {
  std::vector<std::size_t> allocations;
  std::size_t drawCalls = 0;
  double screens = 0;
  std::size_t busyNotSaving = 0;
  for ([[maybe_unused]] auto iteration : state) {
    prepare();
    const std::size_t writes = WritesSoFar();
    const std::size_t before = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    const DrawList& list = FrameAndDrawList();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    const std::size_t made = AllocationCount() - before;
    drawCalls = std::max(drawCalls, list.batches().size());
    screens = std::max(screens, ScreensDrawn(list, Screen::size()));
    allocations.push_back(made);
    if (made > 0 && WritesSoFar() == writes) ++busyNotSaving;
  }
  constexpr std::ptrdiff_t kFramesOfAMinute = 60 * 60;
  const auto minute = allocations.end() - std::min(kFramesOfAMinute, std::ssize(allocations));
  state.counters["allocs_worst_minute"] = static_cast<double>(*std::max_element(minute, allocations.end()));
  state.counters["busy_in_minute"] = static_cast<double>(
      std::count_if(minute, allocations.end(), [](std::size_t made) { return made > 0; }));
  std::sort(allocations.begin(), allocations.end());
  const auto busy =
      static_cast<double>(allocations.end() - std::upper_bound(allocations.begin(), allocations.end(), 0u));
  state.counters["allocs"] = static_cast<double>(allocations[allocations.size() / 2]);
  state.counters["allocs_worst"] = static_cast<double>(allocations.back());
  state.counters["busy_frames"] = {busy, benchmark::Counter::kAvgIterations};
  state.counters["busy_not_saving"] = static_cast<double>(busyNotSaving);
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
  state.counters["screens_drawn"] = screens;
}

// The longest frame from the tap that opens a panel for the first time until the panel stands, the most
// pixels that one of them shades, in screens, and the most that one of them allocates.
void WorstFrameOfOpening(benchmark::State& state, const Panel& panel) {
  EnterCompleteVillage();
  double screens = 0;
  std::size_t allocations = 0;
  for ([[maybe_unused]] auto iteration : state) {
    std::chrono::duration<double> worst{};
    Pointer::Press(Player::Locate(panel.opener));
    Pointer::Release(Player::Locate(panel.opener));
    for (int frame = 0; frame < 120; ++frame) {
      const std::size_t before = AllocationCount();
      const auto start = std::chrono::steady_clock::now();
      const DrawList& list = FrameAndDrawList();
      worst = std::max<std::chrono::duration<double>>(worst, std::chrono::steady_clock::now() - start);
      allocations = std::max(allocations, AllocationCount() - before);
      screens = std::max(screens, ScreensDrawn(list, Screen::size()));
    }
    state.SetIterationTime(worst.count());
    TapAndSettle(panel.closer);
  }
  state.counters["screens_drawn"] = screens;
  state.counters["allocs_worst"] = static_cast<double>(allocations);
}

const bool kOpeningsRegistered = [] {
  for (const Panel& panel : kPanels) {
    benchmark::RegisterBenchmark((std::string("WorstFrameOfOpening/") + panel.name).c_str(),
                                 WorstFrameOfOpening, panel)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return true;
}();

void VillageFrame(benchmark::State& state) {
  EnterCompleteVillage();
  MeasureFrames(state, [] {});
}
BENCHMARK(VillageFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The village with a sliding panel standing open over it.
void PanelFrame(benchmark::State& state, const Panel& panel) {
  EnterCompleteVillage();
  TapAndSettle(panel.opener);
  MeasureFrames(state, [] {});
  TapAndSettle(panel.closer);
}

const bool kPanelFramesRegistered = [] {
  for (const Panel& panel : std::span(kPanels).first(3)) {
    benchmark::RegisterBenchmark((std::string("PanelFrame/") + panel.name).c_str(), PanelFrame, panel)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(2000);
  }
  return true;
}();

// The part of each spin in which all three reels turn at full speed.
void SpinFrame(benchmark::State& state) {
  constexpr int kFramesAtFullSpeed = 36;
  constexpr double kLongestSpin = 10;
  EnterCompleteVillage();
  TapAndSettle("workBtn");
  MeasureFrames(state, [frame = 0]() mutable {
    if (frame++ % kFramesAtFullSpeed != 0) return;
    Player::Wait(kLongestSpin);
    Player::Tap(Player::Locate("startBtn"));
    Player::Wait(0.55);
  });
  Player::Wait(kLongestSpin);
  TapAndSettle("WorkPanel/closeBtn");
}
BENCHMARK(SpinFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1800);

}  // namespace
}  // namespace jv
