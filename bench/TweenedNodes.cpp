#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/animation/Tweens.h"
#include "engine/host/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace jv {
namespace {

// One whole frame, drawing left out, of image nodes that are each moved by a tween of their own.
void TweenedNodes(benchmark::State& state) {
  World::Clear();
  Node& parent = World::CreateNode("nodes");
  for (int i = 0; i < state.range(0); ++i) {
    Node& node = parent.CreateChild("node");
    node.AddComponent<Image>();
    Tweens::AnchorPos(node, Vec2(i, 100), 1 + i % 7).SetLoops(Tween::kForever, Tween::Loop::BackAndForth);
  }
  Engine::Frame(1.0 / 60);

  const std::size_t before = AllocationCount();
  for ([[maybe_unused]] auto iteration : state) Engine::Frame(1.0 / 60);
  const auto allocations = static_cast<double>(AllocationCount() - before);
  state.counters["allocs"] = {allocations, benchmark::Counter::kAvgIterations};
}
BENCHMARK(TweenedNodes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jv
