#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace jv {

// Moves its node at an even speed along a smooth curve through the points of its template, and raises named
// events at some of them. The node waits at the first point until the path plays.
class PathAnimator : public Component {
 public:
  // A handler that pauses leaves the node exactly at the event's point.
  Event<const std::string&> onEvent;

  float duration() const { return mDuration; }
  bool playing() const { return mPlaying; }
  // From the start.
  void Restart();
  void Pause() { mPlaying = false; }
  void Resume() { mPlaying = true; }

  void Read(ComponentFields& fields) override;
  void OnFrame() override;

 private:
  // For art that looks to the right: left alone, mirrored while it moves left, or turned along the path.
  enum class Facing { Fixed, Flip, Turn };
  struct Sample {
    Vec2 position;
    float distance;
  };
  struct Mark {
    float distance;
    std::string name;
  };

  void Trace(const std::vector<Vec2>& points);
  void GoTo(float distance);

  std::vector<Sample> mSamples;
  std::vector<Mark> mMarks;
  float mDuration = 1;
  bool mLoop = false;
  Facing mFacing = Facing::Fixed;

  bool mPlaying = false;
  float mDistance = 0;
  std::size_t mNextMark = 0;
};

}  // namespace jv
