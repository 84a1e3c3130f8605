#include "engine/render/View.h"

#include <algorithm>

#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/core/Prefetch.h"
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

// A node is fetched so far ahead; then the list of its components, which is found through the node; then its
// first component, found through the list.
constexpr std::size_t kNodesAhead = 8;
constexpr std::size_t kListsAhead = 6;
constexpr std::size_t kComponentsAhead = 4;

void PrefetchList(const Node& node) { __builtin_prefetch(node.components().data()); }

// With the line after it, where a visual's own fields go on: an image's sprite lies there.
void PrefetchComponent(const Node& node) {
  if (node.components().empty()) return;
  const auto* component = reinterpret_cast<const char*>(node.components().front().get());
  __builtin_prefetch(component);
  __builtin_prefetch(component + kCacheLine);
}

template <class Use>
void ForEachVisual(const Node& node, Use use) {
  for (const auto& component : node.components()) {
    if (Visual* visual = component->AsVisual(); visual && visual->enabled()) use(*visual);
  }
}

// Visits the visuals in drawing order. Nothing is allocated once the list of postponed canvases has grown.
template <class Visit>
class Walk {
 public:
  Walk(bool skipUnseen, Visit visit) : mSkipUnseen(skipUnseen), mVisit(visit) {}

  void Run(const Camera& camera, Vec2 pictureSize) {
    DrawState top{.worldToPixels = camera.WorldToPixels(pictureSize), .clip = {Vec2(0), pictureSize}};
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
    const auto& children = node.children();
    const std::size_t count = children.size();
    for (std::size_t i = 0; i < count; ++i) {
      // The nodes of a large tree lie far apart: those ahead are fetched while this one is worked out.
      if (i + kNodesAhead < count) Prefetch(*children[i + kNodesAhead]);
      if (i + kListsAhead < count) PrefetchList(*children[i + kListsAhead]);
      if (i + kComponentsAhead < count) PrefetchComponent(*children[i + kComponentsAhead]);
      const Node& child = *children[i];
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
      // As Enter does, without a call for a node that has no children, as most have not.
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
    list.Begin(mPictureSize);
    Walk(true, [&](Visual& visual, const DrawState& state) {
      Faults::Guard(visual, [&] { visual.Draw(list, state); });
    }).Run(mCamera, mPictureSize);
  };
  const int glyphGeneration = GlyphAtlas::generation();
  draw();
  // The atlas ran full and began anew, under the texts that were already in the list.
  if (GlyphAtlas::generation() != glyphGeneration) draw();
}

Node* View::HitTest(Vec2 point) const {
  const Vec2 pixel(point.x, mPictureSize.y - point.y);
  Node* topmost = nullptr;
  Walk(false, [&](const Visual& visual, const DrawState& state) {
    if (!visual.takesHits() || !state.clip.Contains(pixel)) return;
    const Affine toPixels = state.localToPixels();
    if (toPixels.determinant() != 0 && state.rect.Contains(toPixels.Inverse(pixel))) topmost = &visual.node();
  }).Run(mCamera, mPictureSize);
  return topmost;
}

}  // namespace jv
