#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "bench/Allocations.h"
#include "bench/Village.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/MainScene.h"
#include "tests/playtest/driver/Player.h"

namespace jv {
namespace {

// The templates of the sliding panels that kPanels opens first.
constexpr const char* kTemplates[] = {"WorkPanel", "BuildPanel", "TechnologyPanel"};

// Building a sliding panel from its template in the village, with every OnCreate, as the frame after the tap
// that opens it does. `allocs` is the median that one build allocates; `first_us` and `first_allocs` are what
// the first build costs, as the panel's first opening meets it when nothing has opened the panel before.
void BuildPanel(benchmark::State& state, const std::string& path) {
  EnterCompleteVillage();
  Node& parent = *GameManager::mainScene->ccPopupLayerTransform;
  std::vector<std::size_t> allocations;
  double first = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const std::size_t before = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    Node& panel = World::Instantiate(path, &parent);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    if (allocations.empty()) first = took.count();
    allocations.push_back(AllocationCount() - before);
    panel.Destroy();
    Player::Frame();
  }
  state.counters["first_us"] = first * 1e6;
  state.counters["first_allocs"] = static_cast<double>(allocations.front());
  std::sort(allocations.begin(), allocations.end());
  state.counters["allocs"] = static_cast<double>(allocations[allocations.size() / 2]);
}

const bool kRegistered = [] {
  for (std::size_t i = 0; i < std::size(kTemplates); ++i) {
    benchmark::RegisterBenchmark((std::string("BuildPanel/") + kPanels[i].name).c_str(), BuildPanel,
                                 std::string("UI/Prefabs/") + kTemplates[i])
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(200);
  }
  return true;
}();

}  // namespace
}  // namespace jv
