#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Node.h"

namespace jv {

// Lets a drag move the content within its parent's rectangle, and lets it glide on after the finger lifts.
class ScrollView : public Component, public DragHandler {
 public:
  // 0 shows the content's left end and 1 its right end.
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position);

  void Read(ComponentFields& fields) override;
  void OnAfterFrame() override;
  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  // The anchored positions at which the content leaves no gap.
  Rect Range() const;
  void MoveTo(Vec2 position);
  Vec2 InViewport(Vec2 pixels) const;

  Ref<Node> mContent;
  glm::bvec2 mScrolls{true};
  bool mDragging = false;
  Vec2 mVelocity{0};
  Vec2 mLastPosition{0};
};

}  // namespace jv
