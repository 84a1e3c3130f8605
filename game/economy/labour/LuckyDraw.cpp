/*
 * Turns a reel in two phases. While it turns, each fixed step lowers every face by `speed` and
 * lifts the lowest to the top once it has left the reel. To stop, `speed` goes to 0 and tweens
 * take over, carrying all faces the same distance in legs that wrap at the bottom, until the stop
 * face settles and reports. `stopIndex` must be set before the stopping begins, since the distance
 * is worked out once. A new start kills the tweens and finds the lowest face again.
 */
#include "game/economy/labour/LuckyDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/timing/Schedule.h"
#include "game/core/ui/SkeletalEffects.h"
#include "game/economy/labour/LabourSounds.h"

namespace jv {
namespace {

const ComponentType<LuckyDraw> kType("LuckyDraw");

constexpr const char* kStopTweens = "ItemMove";
constexpr float kSlowingInterval = 0.1f;
constexpr float kSlowingStep = 3;
constexpr float kSlowestScroll = 18;
constexpr float kOvershoot = 20;
constexpr float kSettleTime = 0.2f;
constexpr float kLightFadeTime = 0.2f;

float HeightOf(const Node& face) { return face.transform.localPosition().y; }

void Lower(Node& face, float distance) {
  face.transform.SetLocalPosition(face.transform.localPosition() - Vec3(0, distance, 0));
}

Tween& Glide(Node& face, float height, float seconds) {
  return Tweens::LocalMoveY(face, height, seconds).SetEase(Ease::Linear).SetId(kStopTweens);
}

}  // namespace

void LuckyDraw::Read(ComponentFields& fields) {
  fields.Read("maxHigh", maxHigh);
  fields.Read("minHigh", minHigh);
  fields.Read("midHigh", midHigh);
  fields.Read("space", space);
  fields.Read("stopIndex", stopIndex);
  fields.Read("maxSpeed", maxSpeed);
  fields.Read("slowSpeed", slowSpeed);
  fields.Read("addCircle", addCircle);
  fields.Read("needSlow", needSlow);
  fields.Read("delayPauseTime", delayPauseTime);

  // A wrap moves a face by the whole height, so the gaps stay even only if the faces fill it
  // exactly: 6 faces with a space of 100 need 600.
  const auto faces = static_cast<float>(node().children().size());
  if (faces == 0 || maxHigh - minHigh != faces * space) {
    fields["space"].Fail("make maxHigh less minHigh equal to this times the number of faces");
  }
  if (maxSpeed > space) fields["maxSpeed"].Fail("only one face wraps in a step; make it at most space");
  // The faces are stacked by their anchored positions and moved by their local ones, which agree only so.
  const Vec2 pivot = node().transform.pivot;
  for (const auto& face : node().children()) {
    if (face->transform.anchorMin != pivot || face->transform.anchorMax != pivot) {
      fields["midHigh"].Fail(
          "the heights are those of faces anchored at the reel's pivot: anchor every face there");
    }
  }
}

void LuckyDraw::OnCreate() {
  for (const auto& face : node().children()) {
    itemList.emplace_back(*face);
    lightSpine.emplace_back(CreateSkeletalEffect("kuang/kuangSpine", *face));
  }
  const std::size_t count = itemList.size();
  const auto top = static_cast<std::size_t>(Random::Range(0, static_cast<int>(count)));
  for (std::size_t place = 0; place < count; ++place) {
    // Indices run downwards and round: with 6 faces and top 4, the order is 4, 5, 0, 1, 2, 3, the
    // last of them at minHigh.
    itemList[(top + place) % count]->transform.anchoredPosition = {
        0, maxHigh - static_cast<float>(place + 1) * space};
  }
  for (std::size_t index = 1; index <= count; ++index) indexArr.push_back(index % count);
  firstItem = itemList.front();
  indexResetPos = count - 1;
}

// A start taken here scrolls in the same step. A pause is used up even if it has no effect: with
// `needSlow` it counts only at full speed, and one that finds the reel slower or at rest is
// dropped.
void LuckyDraw::OnFixedStep() {
  if (std::exchange(beginMove, false)) StartTurning();
  if (speed > 0) Scroll();
  if (!std::exchange(pauseMove, false)) return;

  if (!needSlow) {
    UniformSlowSpeed();
  } else if (speed >= maxSpeed) {
    StartTask(SlowDown());
  }
}

void LuckyDraw::SetPauseMove(bool value) {
  if (!value) {
    pauseMove = false;
    return;
  }
  Schedule::ScheduleOnce(
      node(), [this](float) { pauseMove = true; }, Random::Range(delayPauseTime.x, delayPauseTime.y));
}

void LuckyDraw::StartTurning() {
  startStop = false;
  speed = maxSpeed;
  // The stopping tweens wrap faces without keeping `indexResetPos`, so it is found again by
  // height.
  const auto lowest = std::min_element(itemList.begin(), itemList.end(), [](const auto& a, const auto& b) {
    return HeightOf(*a) < HeightOf(*b);
  });
  indexResetPos = static_cast<std::size_t>(lowest - itemList.begin());
  Tweens::KillId(kStopTweens);
}

void LuckyDraw::Scroll() {
  const std::size_t count = itemList.size();
  // All move before the wrap, so the wrapped face is set one space above a height that is already
  // current.
  for (std::size_t indexMove = 0; indexMove < count; ++indexMove) Lower(*itemList[indexMove], speed);

  Node& lowest = *itemList[indexResetPos];
  if (HeightOf(lowest) >= minHigh) return;
  const Node& highest = *itemList[indexArr[indexResetPos]];
  lowest.transform.SetLocalPosition(highest.transform.localPosition() + Vec3(0, space, 0));
  // Indices grow downwards, so the face above the wrapped one is now the lowest: after 5 comes 4,
  // and after 0 the last.
  indexResetPos = (indexResetPos + count - 1) % count;
}

// From a speed of 30 it drops to 27, 24, 21 and 18; the next step, to 15, is under 18 and goes
// straight to the stop, after five intervals or 0.5 s.
Task LuckyDraw::SlowDown() {
  while (speed > 0) {
    co_await Seconds(kSlowingInterval);
    speed -= kSlowingStep;
    if (speed < kSlowestScroll) {
      speed = 0;
      UniformSlowSpeed();
    }
  }
}

void LuckyDraw::UniformSlowSpeed() {
  // Only the first call after a start sets the faces going; a second would tween them twice over.
  if (std::exchange(startStop, true)) return;
  speed = 0;
  // Down to the bottom, then from the top to the payline. With minHigh -300, maxHigh 300, midHigh
  // 0 and the stop face at 100, this is 400 + 300 = 700, and each extra circle adds 600.
  const float distance = (HeightOf(stopFace()) - minHigh) + (maxHigh - midHigh) +
                         (maxHigh - minHigh) * static_cast<float>(addCircle);
  itemDisList.assign(itemList.size(), distance);
  for (std::size_t index = 0; index < itemList.size(); ++index) MoveTo(index);
}

// One leg: down to where the face wraps, or to its resting place if that comes first.
void LuckyDraw::MoveTo(std::size_t index) {
  Node& face = *itemList[index];
  const float distance = itemDisList[index];
  const float toBottom = HeightOf(face) - minHigh;
  if (distance > toBottom) {
    // The jump from bottom to top is not counted, as the two heights are one place on the loop: of
    // 700, a leg of 400 leaves 300.
    itemDisList[index] -= toBottom;
    Glide(face, minHigh, toBottom / slowSpeed).OnComplete([this, &face, index] {
      const Vec3 column = firstItem->transform.localPosition();
      face.transform.SetLocalPosition({column.x, maxHigh, column.z});
      MoveTo(index);
    });
    return;
  }
  const float end = HeightOf(face) - distance;
  Glide(face, end - kOvershoot, distance / slowSpeed).OnComplete([this, &face, end] { Settle(face, end); });
}

void LuckyDraw::Settle(Node& face, float height) {
  SampleSound2D::PlayEffect(LabourSounds::kFaceLands);
  Glide(face, height, kSettleTime).OnComplete([this, &face] {
    // Every face settles through here, but only the stop face reports, so the callback runs once a
    // stop.
    if (&face != &stopFace() || !endCallback) return;
    Log::Info("<color=yellow> 轮盘结束的回调 </color>");
    // First, and on a copy: the callback may start the next spin, with its own sound and its own callback.
    SampleSound2D::StopEffect(LabourSounds::kTurning);
    const Callback finish = endCallback;
    finish();
  });
}

void LuckyDraw::PlayLightSpine(bool play, const Callback& callback) {
  SkeletonGraphic* frame = lightSpine.at(static_cast<std::size_t>(stopIndex)).get();
  if (frame) Tweens::Fade(*frame, play ? 1 : 0, kLightFadeTime);
  if (play) PlayOnceThen(frame, "idle", callback);
}

Task LuckyDraw::ReturnZero() {
  const Ref<Node> nearest = *std::min_element(
      itemList.begin(), itemList.end(),
      [](const auto& a, const auto& b) { return std::abs(HeightOf(*a)) < std::abs(HeightOf(*b)); });
  Log::Error("==== {}", nearest->name);
  // Signed, so a face below 0 is raised. From 40 it falls by 0.4 a step and ends within half a
  // unit of 0.
  const float step = HeightOf(*nearest) / 100;
  while (std::abs(HeightOf(*nearest)) > 0.5f) {
    co_await Seconds(0.001f);
    for (const auto& face : itemList) Lower(*face, step);
  }
}

}  // namespace jv
