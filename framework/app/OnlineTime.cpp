/*
 * Adds up focused play time in slices that start at mLastRecordTime and end when TrackOnlineTime
 * adds them to the saved total. mCounting tells whether a slice is open: losing focus closes it,
 * and OnFrame opens the next one after the return.
 */
#include "framework/app/OnlineTime.h"

#include "engine/core/Time.h"
#include "engine/host/Engine.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "framework/app/KwApplication.h"

namespace jv {
namespace {

constexpr const char* kTotalKey = "_kw_total_online_time_";

}  // namespace

void OnlineTime::SetTotalOnlineTime(float seconds) {
  mTotalOnlineTime = seconds;
  Preferences::SetFloat(kTotalKey, seconds);
  Preferences::Save();
}

void OnlineTime::TrackOnlineTime() {
  // Taken before the start moves, or it would come out as about zero. With 120 seconds recorded
  // and 30 open, the total becomes 150 and the event reports 30.
  const float slice = Slice();
  mLastRecordTime = Time::realtimeSinceStartup();
  SetTotalOnlineTime(mTotalOnlineTime + slice);
  node().RequireComponent<KwApplication>().AnalyticsCustom("Event_GameRunTime", "time", slice);
}

void OnlineTime::OnCreate() {
  mTotalOnlineTime = Preferences::GetFloat(kTotalKey);
  mLastRecordTime = Time::realtimeSinceStartup();
  mCounting = Engine::focused();
  InvokeRepeating("OnTick", minRequestInterval, minRequestInterval, [this] { OnTick(); });
}

// Counting resumes in a frame, not when focus returns: after a suspension, the first frame spans the time
// away.
void OnlineTime::OnFrame() {
  if (mCounting || !Engine::focused()) return;
  mCounting = true;
  mLastRecordTime = Time::realtimeSinceStartup();
}

void OnlineTime::OnFocus(bool focused) {
  if (focused) return;
  // Must come first: once mCounting is false, Slice gives 0 and the last stretch would be lost.
  TrackOnlineTime();
  mCounting = false;
}

void OnlineTime::OnTick() {
  if (mCounting) TrackOnlineTime();
}

float OnlineTime::Slice() const {
  // Subtracting as doubles and narrowing the small difference keeps the precision that a float
  // clock would lose in a long session.
  return mCounting ? static_cast<float>(Time::realtimeSinceStartup() - mLastRecordTime) : 0;
}

}  // namespace jv
