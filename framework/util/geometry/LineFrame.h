#pragma once

#include "engine/core/Math.h"

namespace jv {

// The coordinates of a directed line: x is the distance along it from its start, and y the distance across
// it, positive on the left. It works in double precision, so that a point on the line has a y of exactly 0.
class LineFrame {
 public:
  // A line of no length runs down the y axis.
  LineFrame(Vec2 start, Vec2 end)
      : mStart(start),
        mWay(start == end ? Precise(0, -1) : Precise(end) - mStart),
        mLength(glm::length(mWay)) {}

  Vec2 ToLine(Vec2 point) const {
    const Precise offset = Precise(point) - mStart;
    return Precise(glm::dot(mWay, offset), mWay.x * offset.y - mWay.y * offset.x) / mLength;
  }
  Vec2 ToWorld(Vec2 point) const {
    return mStart + (mWay * double{point.x} + Precise(-mWay.y, mWay.x) * double{point.y}) / mLength;
  }

 private:
  using Precise = glm::dvec2;

  Precise mStart;
  Precise mWay;
  double mLength;
};

}  // namespace jv
