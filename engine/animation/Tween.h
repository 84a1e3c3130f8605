#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/animation/Ease.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace jv {

// A value on its way to an end value; Tweens makes them. It ends with its target, and the reference to it is
// good until the frame's tweens are next stepped: keep a Ref<Tween> to hold it for longer.
class Tween final : public Tracked {
 public:
  using Getter = std::function<Vec4()>;
  using Setter = std::function<void(const Vec4&)>;
  static constexpr int kForever = -1;
  enum class Loop : unsigned char { Restart, BackAndForth };

  Tween(Owner target, Getter get, Setter set, Vec4 end, float duration);

  // Tweens lie side by side, so that stepping them all reads memory in order. Without it TweenedNodes takes
  // 1.04, 1.2 and 5.7 times as long at 1,000, 10,000 and 100,000 nodes (January 2027); the village's frames
  // show no difference.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory);

  // Out-quad unless set.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, Loop loop = Loop::Restart);
  // What Tweens::KillId stops it by.
  Tween& SetId(std::string id);
  // Runs on real time, whatever the time scale.
  Tween& SetUnscaled();
  // Also ends with this owner: for callbacks that capture something which may go before the target does.
  Tween& SetOwner(Owner owner);
  // When the delay is over, before the start value is read.
  Tween& OnStart(Callback callback);
  // After the end value has been set. A tween started from here gets the rest of the frame, so chains keep
  // time.
  Tween& OnComplete(Callback callback);

  // Stops it where it is, without completing it.
  void Kill() { mTarget = nullptr; }

 private:
  friend class Tweens;

  bool alive() const { return mTarget && mOwner; }
  // Whether it has reached its end; then spare is the time that it did not need. Not an optional, which is
  // written in two parts and read back whole: with one, TweenedNodes at 1,000 and 10,000 nodes takes 1.07
  // times as long (January 2027).
  bool Advance(float seconds, float& spare);

  Owner mTarget;
  Owner mOwner;
  Vec4 mStart{0};
  Vec4 mEnd;
  float mDuration;
  float mDelay = 0;
  float mElapsed = 0;
  int mLoopsLeft = 1;
  Ease mEase = Ease::OutQuad;
  Loop mLoop = Loop::Restart;
  bool mUnscaled = false;
  bool mStarted = false;
  bool mReturning = false;
  Setter mSet;
  Getter mGet;
  Callback mOnStart;
  Callback mOnComplete;
  std::string mId;
};

}  // namespace jv
