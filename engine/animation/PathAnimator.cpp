/*
 * Turns the template's points into a polyline of closely spaced samples, each with its distance
 * from the start, and moves the node along it by distance. Trace must run before the events are
 * read, since an event's place is looked up among the samples. OnFrame advances the distance and
 * GoTo places the node, with the events kept as marks sorted by distance and mNextMark as the next
 * one due.
 */
#include "engine/animation/PathAnimator.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<PathAnimator> kType("PathAnimator");

constexpr int kSamplesPerSpan = 24;

}  // namespace

void PathAnimator::Restart() {
  mNextMark = 0;
  mPlaying = true;
  GoTo(0);
}

void PathAnimator::Read(ComponentFields& fields) {
  std::vector<Vec2> points;
  for (const Field& point : fields["points"].Items()) points.push_back(point.As<Vec2>());
  if (points.size() < 2) fields["points"].Fail("must hold at least two points");
  Trace(points);
  for (const Field& field : fields["events"].Items()) {
    Fields event(field);
    const int point = event["point"].As<int>();
    if (point < 0 || point >= std::ssize(points)) event["point"].Fail("is not the index of a point");
    // Trace lays down one sample for the first point and kSamplesPerSpan for each span, so point 2
    // is sample 48 and the last point is the last sample.
    mMarks.push_back({mSamples[static_cast<std::size_t>(point) * kSamplesPerSpan].distance,
                      event["name"].As<std::string>()});
    event.RejectUnknown();
  }
  // OnFrame takes the marks in order of distance. The sort is stable so that events at the same
  // place keep the template's order.
  std::stable_sort(mMarks.begin(), mMarks.end(),
                   [](const Mark& a, const Mark& b) { return a.distance < b.distance; });
  fields.Read("duration", mDuration);
  if (mDuration < kTimeTolerance) fields["duration"].Fail("must be above 0");
  fields.Read("loop", mLoop);
  fields.Read("autoPlay", mPlaying);
  fields.Read("facing", mFacing, {"fixed", "flip", "turn"});
  GoTo(0);
}

void PathAnimator::OnFrame() {
  if (!mPlaying) return;
  const float length = mSamples.back().distance;
  // The end is handled a frame after it is reached, and not until the marks there have been
  // raised.
  if (mDistance >= length && mNextMark == mMarks.size()) {
    if (!mLoop) return Pause();
    Restart();
  }
  const float goal = std::min(mDistance + length * Time::deltaTime() / mDuration, length);
  // At most one mark is passed in a frame. The node stops on it, so several at one point take a
  // frame each.
  if (mNextMark == mMarks.size() || mMarks[mNextMark].distance > goal) return GoTo(goal);
  // The count and the place are settled before the handler runs, so that a Restart from within it
  // is not overwritten.
  const Mark& mark = mMarks[mNextMark++];
  GoTo(mark.distance);
  onEvent(mark.name);
}

void PathAnimator::Trace(const std::vector<Vec2>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  // The curve needs a neighbour on both sides of a span, and at the ends of the path the end point
  // stands in for it.
  const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
  mSamples = {{points.front(), 0}};
  for (int span = 0; span < last; ++span) {
    for (int step = 1; step <= kSamplesPerSpan; ++step) {
      const Vec2 position = glm::catmullRom(point(span - 1), point(span), point(span + 1), point(span + 2),
                                            static_cast<float>(step) / kSamplesPerSpan);
      mSamples.push_back(
          {position, mSamples.back().distance + glm::distance(mSamples.back().position, position)});
    }
  }
}

void PathAnimator::GoTo(float distance) {
  mDistance = distance;
  // The search leaves out the first sample and falls back on the last, so there is always a sample
  // before the one it finds.
  const auto to = std::lower_bound(mSamples.begin() + 1, mSamples.end() - 1, distance,
                                   [](const Sample& sample, float value) { return sample.distance < value; });
  const Sample& from = to[-1];
  const float span = to->distance - from.distance;
  const Vec2 heading = to->position - from.position;
  Transform& place = transform();
  // Between samples at distances 10 and 14, a distance of 11 lies a quarter of the way. Coinciding
  // samples have no span to divide by.
  place.anchoredPosition = from.position + heading * (span > 0 ? (distance - from.distance) / span : 0);
  // A stretch that runs straight up or down keeps the side last faced.
  if (mFacing == Facing::Flip && heading.x != 0)
    place.localScale.x = std::copysign(place.localScale.x, heading.x);
  if (mFacing == Facing::Turn)
    place.localRotation = Euler({0, 0, glm::degrees(std::atan2(heading.y, heading.x))});
}

}  // namespace jv
