#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/animation/Tweens.h"
#include "engine/host/Engine.h"
#include "engine/host/Screen.h"
#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace jv {
namespace {

// One whole frame up to the finished draw list, the traversal that places every node included, of small image
// nodes on a canvas, a thousand to a parent, that are each moved back and forth by a tween of their own.
// bench/tweens/tweened_nodes.gd is the same scene for Godot 3, and bench/tweens/compare.py compares the
// two.
void TweenedNodes(benchmark::State& state) {
  World::Clear();
  Node& canvas = World::CreateNode("canvas");
  canvas.transform.SetSize(Screen::size());
  canvas.AddComponent<Camera>().orthographicSize = Screen::size().y / 2;
  canvas.AddComponent<Canvas>();
  Node* parent = nullptr;
  for (int i = 0; i < state.range(0); ++i) {
    if (i % 1000 == 0) parent = &canvas.CreateChild("nodes");
    Node& node = parent->CreateChild("node");
    node.transform.SetSize(Vec2(8));
    node.AddComponent<Image>();
    Tweens::AnchorPos(node, Vec2(i, 100), 1 + i % 7).SetLoops(Tween::kForever, Tween::Loop::BackAndForth);
  }
  DrawList list;
  const auto frame = [&] {
    Engine::Frame(1.0 / 60);
    View(*Camera::Main(), Screen::size()).Draw(list);
  };
  frame();

  const std::size_t before = AllocationCount();
  for ([[maybe_unused]] auto iteration : state) frame();
  const auto allocations = static_cast<double>(AllocationCount() - before);
  state.counters["allocs"] = {allocations, benchmark::Counter::kAvgIterations};
}
BENCHMARK(TweenedNodes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace jv
