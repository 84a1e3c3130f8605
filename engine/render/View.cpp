#include "engine/render/View.h"

#include <algorithm>

#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/render/Camera.h"
#include "engine/render/Visual.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphAtlas.h"

namespace jv {
namespace {

struct Postponed {
  const Node* node;
  DrawState state;
};

template <class Use>
void ForEachVisual(const Node& node, Use use) {
  for (const auto& component : node.components()) {
    if (Visual* visual = component->AsVisual(); visual && visual->enabled()) use(*visual);
  }
}

// Visits the visuals in drawing order. Nothing is allocated once the list of postponed canvases has grown.
template <class Visit>
class Traversal {
 public:
  Traversal(bool skipUnseen, Visit visit) : mSkipUnseen(skipUnseen), mVisit(visit) {}

  void Run(const Camera& camera, Vec2 targetSize) {
    DrawState top{.worldToPixels = camera.WorldToPixels(targetSize), .clip = {Vec2(0), targetSize}};
    top.pixelsPerUnit = top.worldToPixels.x.x;
    Enter(World::Root(), top);
    while (!mPostponed.empty()) {
      const auto lowest =
          std::min_element(mPostponed.begin(), mPostponed.end(),
                           [](const auto& a, const auto& b) { return a.state.order < b.state.order; });
      const Postponed next = *lowest;
      mPostponed.erase(lowest);
      Enter(*next.node, next.state);
    }
  }

 private:
  void Enter(const Node& node, const DrawState& state) {
    ForEachVisual(node, [&](Visual& visual) { mVisit(visual, state); });
    EnterChildren(node, state);
  }

  void EnterChildren(const Node& node, const DrawState& state) {
    for (const auto& each : node.children()) {
      const Node& child = *each;
      if (!child.activeSelf() || child.transform.localScale.x == 0) continue;
      DrawState below = state;
      below.rect = child.transform.RectIn(state.rect);
      below.localToWorld = child.transform.MatrixIn(state.rect, state.localToWorld);
      ForEachVisual(child, [&](const Visual& visual) { visual.Modify(below); });
      if (below.clip.empty() || (mSkipUnseen && below.alpha <= 0)) continue;
      if (below.order > state.order) {
        mPostponed.push_back({&child, below});
        continue;
      }
      // As Enter does, without a call for a node that has no children, as most have not: with a call of
      // Enter, TweenedNodes at 1,000 and 10,000 nodes takes 1.07 times as long (January 2027).
      ForEachVisual(child, [&](Visual& visual) { mVisit(visual, below); });
      if (!child.children().empty()) EnterChildren(child, below);
    }
  }

  bool mSkipUnseen;
  Visit mVisit;
  std::vector<Postponed>& mPostponed = Immortal<std::vector<Postponed>>();
};

}  // namespace

void View::Draw(DrawList& list) const {
  const auto draw = [&] {
    list.Begin(mTargetSize);
    Traversal(true, [&](Visual& visual, const DrawState& state) {
      Faults::Guard(visual, [&] { visual.Draw(list, state); });
    }).Run(mCamera, mTargetSize);
  };
  const int glyphGeneration = GlyphAtlas::generation();
  draw();
  // The glyph atlas grew or began anew, under the texts that were already in the list.
  if (GlyphAtlas::generation() != glyphGeneration) draw();
}

Node* View::HitTest(Vec2 point) const {
  const Vec2 pixel(point.x, mTargetSize.y - point.y);
  Node* topmost = nullptr;
  Traversal(false, [&](const Visual& visual, const DrawState& state) {
    if (!visual.takesHits() || !state.clip.Contains(pixel)) return;
    const Affine toPixels = state.localToPixels();
    if (toPixels.determinant() != 0 && state.rect.Contains(toPixels.Inverse(pixel))) topmost = &visual.node();
  }).Run(mCamera, mTargetSize);
  return topmost;
}

}  // namespace jv
