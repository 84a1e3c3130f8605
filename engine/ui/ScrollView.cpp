/*
 * Moves a content node within its parent, which serves as the viewport. The drag handlers move it
 * with the pointer, while OnAfterFrame measures its speed during a drag and lets it glide on
 * afterwards. Drags, glides and set positions all go through MoveTo, which keeps them within
 * Range.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<ScrollView> kType("ScrollView");

// What is left of a glide's speed after a second, and the speed below which it ends.
constexpr float kSpeedKeptPerSecond = 0.1f;
constexpr float kSlowestGlide = 5;
// How quickly the measured speed follows the finger's.
constexpr float kSpeedResponse = 15;

}  // namespace

float ScrollView::horizontalNormalizedPosition() const {
  const Rect range = Range();
  // With a range from -300 to 0, a position of -75 gives 0.25. Content with no room to scroll
  // gives 0.
  return range.size().x > 0 ? (range.max.x - mContent->transform.anchoredPosition.x) / range.size().x : 0;
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
  mVelocity = Vec2(0);
  MoveTo({Range().At(Vec2(1 - position)).x, mContent->transform.anchoredPosition.y});
}

void ScrollView::Read(ComponentFields& fields) {
  fields.Read("content", mContent);
  fields.Read("horizontal", mScrolls.x);
  fields.Read("vertical", mScrolls.y);
  if (!mContent || !mContent->parent()) fields["content"].Fail("must name the node that scrolls");
}

void ScrollView::OnAfterFrame() {
  const float seconds = Time::unscaledDeltaTime();
  // A reference, so that mLastPosition below takes in the glide's move.
  const Vec2& position = mContent->transform.anchoredPosition;
  if (mDragging && seconds > 0) {
    mVelocity =
        glm::mix(mVelocity, (position - mLastPosition) / seconds, std::min(kSpeedResponse * seconds, 1.0f));
  } else if (glm::length(mVelocity) > kSlowestGlide) {
    MoveTo(position + mVelocity * seconds);
    // The power makes the slowing independent of the frame rate: two steps of half a second keep
    // the same tenth as one of a second.
    mVelocity *= std::pow(kSpeedKeptPerSecond, seconds);
  }
  mLastPosition = position;
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) { mVelocity = Vec2(0); }

void ScrollView::OnBeginDrag(const PointerEvent&) { mDragging = true; }

void ScrollView::OnDrag(const PointerEvent& event) {
  // Subtracting two converted points cancels the viewport's own offset; without a camera both are
  // zero and the content stays.
  MoveTo(mContent->transform.anchoredPosition + InViewport(event.position) -
         InViewport(event.position - event.delta));
}

void ScrollView::OnEndDrag(const PointerEvent&) { mDragging = false; }

Rect ScrollView::Range() const {
  const Transform& content = mContent->transform;
  const Rect viewport = mContent->parent()->transform.rect();
  const Vec2 anchor = Vec2(content.localPosition()) - content.anchoredPosition;
  // Where the lower left corners meet, then where the upper right ones do. For content 1000 wide
  // in a viewport of 400, the two lie 600 apart in x.
  const Vec2 showingStart = viewport.min - content.rect().min - anchor;
  const Vec2 showingEnd = viewport.max - content.rect().max - anchor;
  // Content that is smaller than the viewport stays at its upper left.
  return {{std::min(showingEnd.x, showingStart.x), showingEnd.y},
          {showingStart.x, std::max(showingStart.y, showingEnd.y)}};
}

void ScrollView::MoveTo(Vec2 position) {
  const Rect range = Range();
  Vec2& current = mContent->transform.anchoredPosition;
  // An axis that does not scroll keeps its value, even one outside the range.
  current = glm::mix(current, glm::clamp(position, range.min, range.max), mScrolls);
}

Vec2 ScrollView::InViewport(Vec2 pixels) const {
  const Camera* camera = Camera::Main();
  return camera ? TransformPoint(mContent->parent()->transform.worldToLocal(), camera->ScreenToWorld(pixels))
                : Vec3(0);
}

}  // namespace jv
