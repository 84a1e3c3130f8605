#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/Village.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "tests/playtest/driver/Player.h"

namespace jv {
namespace {

double HeapKibibytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// Five minutes of auto-spin, and then a look at every other panel.
void PlayOneRound() {
  constexpr int kSecondsOfSpinning = 300;
  TapAndSettle("workBtn");
  Player::Press(Player::Locate("startBtn"));
  Player::Wait(2);
  Player::Release();
  for (int second = 0; second < kSecondsOfSpinning; ++second) {
    Player::Wait(1);
    FrameAndDrawList();
  }
  // Input is off during a payout.
  while (Player::Find("WorkPanel")) TapAndSettle("WorkPanel/closeBtn");
  for (const Panel& panel : kPanels) {
    TapAndSettle(panel.opener);
    FrameAndDrawList();
    TapAndSettle(panel.closer);
  }
}

// The heap in use after the first hour of play, and after the twenty-fourth.
void SimulatedDay(benchmark::State& state) {
  EnterCompleteVillage();
  const double start = Time::time();
  const int food = GameManager::GetFoodCount();
  const auto heapAfterHour = [start](int hour) {
    while (Time::time() - start < hour * 3600.0) PlayOneRound();
    return HeapKibibytes();
  };
  for ([[maybe_unused]] auto iteration : state) {
    state.counters["heap_KiB_1h"] = heapAfterHour(1);
    state.counters["heap_KiB_24h"] = heapAfterHour(24);
  }
  state.counters["rice_used"] = food - GameManager::GetFoodCount();
}
BENCHMARK(SimulatedDay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace jv
