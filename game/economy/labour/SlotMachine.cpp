/*
 * Draws a spin's faces from stored counters and weights, and has three reels land on them. Draw
 * must come before ControlLuckyDraw, which reads the faces it left. The reels start one by one and
 * are told to pause together, and the one that slows down reports the landing.
 */
#include "game/economy/labour/SlotMachine.h"

#include <limits>

#include "engine/scene/ComponentType.h"
#include "engine/storage/Preferences.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/timing/Schedule.h"
#include "game/core/GameManager.h"
#include "game/economy/labour/LabourSounds.h"
#include "game/economy/labour/LuckyDraw.h"

namespace jv {
namespace {

const ComponentType<SlotMachine> kType("SlotMachine");

constexpr const char* kCountKey = "luckyDrawCount";
constexpr const char* kRunStartKey = "randomStartSign";
constexpr float kStagger = 0.2f;
constexpr float kTurningTime = 1.2f;

DrawCounters StoredCounters() {
  // The top bound leaves room to add 1 without overflow, and the run's start is kept from lying
  // beyond the count.
  const int count = Preferences::GetIntWithin(kCountKey, 0, 0, std::numeric_limits<int>::max() - 1);
  return {count, Preferences::GetIntWithin(kRunStartKey, 0, 0, count)};
}

}  // namespace

void SlotMachine::Read(ComponentFields& fields) {
  fields.Read("rotaryLisy", rotaryLisy);
  if (rotaryLisy.size() != preinstallList.size()) fields["rotaryLisy"].Fail("name three reels");
}

void SlotMachine::OnCreate() { mWeights = DrawWeights::FromTable(); }

void SlotMachine::Draw() {
  DrawCounters counters = StoredCounters();
  preinstallList = GetPreinstallResult(counters, mWeights, *GameManager::config);
  Preferences::SetInt(kCountKey, counters.luckyDrawCount);
  Preferences::SetInt(kRunStartKey, counters.randomStartSign);
}

void SlotMachine::ControlLuckyDraw(Callback landed) {
  SampleSound2D::StopEffect(LabourSounds::kTurning);
  SampleSound2D::PlayEffect(LabourSounds::kTurning);

  for (std::size_t i = 0; i < rotaryLisy.size(); ++i) {
    LuckyDraw& reel = *rotaryLisy[i];
    // Faces are numbered from 1 and children from 0: face 3 stops on child 2, so the children must
    // stand in the order of the faces.
    reel.stopIndex = static_cast<int>(preinstallList[i]) - 1;
    // The callback comes only with the start: until then, faces of the last spin may still be settling.
    reel.endCallback = nullptr;
    const auto start = [&reel, landed](float) {
      reel.SetBeginMove(true);
      if (reel.needSlow) reel.endCallback = landed;
    };
    // Clears what the last spin left, its delayed pause included, and so must come before the new
    // start is scheduled.
    Schedule::StopAllSchedule(reel.node());
    Schedule::ScheduleOnce(reel.node(), start, static_cast<float>(i) * kStagger);
  }
  const auto pause = [this](float) {
    for (const auto& reel : rotaryLisy) reel->SetPauseMove(true);
  };
  // The reels start at 0, 0.2 and 0.4 s and the pause is asked for at 1.2 s, so the last turns for
  // 0.8 s before its own random delay begins.
  Schedule::ScheduleOnce(node(), pause, kTurningTime);
}

void SlotMachine::Abandon() {
  SampleSound2D::StopEffect(LabourSounds::kTurning);
  for (const auto& reel : rotaryLisy) {
    reel->endCallback = nullptr;
    Schedule::StopAllSchedule(reel->node());
  }
}

void SlotMachine::PlayLightSpine(bool play, const Callback& done) {
  if (resultSame()) {
    // Only the last reel carries `done`, so it is not called three times.
    for (const auto& reel : rotaryLisy)
      reel->PlayLightSpine(play, reel == rotaryLisy.back() ? done : nullptr);
  } else if (play && done) {
    done();
  }
}

}  // namespace jv
