/*
 * Moves one value from its start to its end through a getter and a setter. Advance does the work
 * of a step: it waits out the delay, reads the start value once, drops finished loops, then eases
 * and sets the value. It only reports the end; running mOnComplete is left to the caller.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/scene/Slots.h"

namespace jv {

Tween::Tween(Owner target, Getter get, Setter set, Vec4 end, float duration)
    : mTarget(target),
      mOwner(target),
      mEnd(end),
      mDuration(duration),
      mSet(std::move(set)),
      mGet(std::move(get)) {}

void* Tween::operator new([[maybe_unused]] std::size_t size) { return Immortal<Slots<Tween>>().Take(); }

void Tween::operator delete(void* memory) { Immortal<Slots<Tween>>().Give(memory); }

Tween& Tween::SetEase(Ease ease) {
  mEase = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  mDelay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
  mLoopsLeft = count;
  mLoop = loop;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  mId = std::move(id);
  return *this;
}

Tween& Tween::SetUnscaled() {
  mUnscaled = true;
  return *this;
}

Tween& Tween::SetOwner(Owner owner) {
  mOwner = owner;
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  mOnStart = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  mOnComplete = std::move(callback);
  return *this;
}

bool Tween::Advance(float seconds, float& spare) {
  mElapsed += seconds;
  if (!mStarted) {
    if (mElapsed + kTimeTolerance < mDelay) return false;
    // Time beyond the delay counts towards the first loop: 0.12 elapsed with a delay of 0.1 starts
    // at 0.02.
    mElapsed -= mDelay;
    mStarted = true;
    if (mOnStart) Faults::Guard(mOwner, mOnStart);
    // The callback may have ended the tween or its target, which the getter may read.
    if (!alive()) return false;
    mStart = mGet();
  }
  // One step can pass several loops: with a duration of 1, three loops and 2.5 elapsed, two are
  // dropped and 0.5 of the last remains.
  while (mLoopsLeft != 1 && mDuration > kTimeTolerance && mElapsed >= mDuration) {
    mElapsed -= mDuration;
    if (mLoopsLeft != kForever) --mLoopsLeft;
    if (mLoop == Loop::BackAndForth) mReturning = !mReturning;
  }
  // Without a duration the tween is over at once, which also avoids dividing by zero below.
  const bool over =
      mDuration <= kTimeTolerance || (mLoopsLeft == 1 && mElapsed + kTimeTolerance >= mDuration);
  const float progress = over ? 1 : mElapsed / mDuration;
  const Vec4 value = glm::mix(mStart, mEnd, Evaluate(mEase, mReturning ? 1 - progress : progress));
  // A setter that throws must not keep the tween from completing: that may be what gives the input back.
  Faults::Guard(mOwner, [&] { mSet(value); });
  // The setter may have killed the tween, which then must not count as completed.
  if (!over || !alive()) return false;
  spare = std::max(mElapsed - std::max(mDuration, 0.0f), 0.0f);
  return true;
}

}  // namespace jv
