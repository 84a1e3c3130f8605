/*
 * Lowers all sprites by `speed` each frame and lifts the lowest back on top once it drops below
 * `minHigh`. A stop takes one of two ways. Braking runs from SlowDown through `isStop` to
 * CheckStop, which halts the strip near the middle line and leaves the rest to ResetPosition. The
 * glide sets the speed to 0 at once and gives each sprite its own chain of tweens through MoveTo.
 */
#include "framework/ui/PositionController.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Vectors.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<PositionController> kType("PositionController");

constexpr float kBraking = 3;
constexpr float kBrakingInterval = 0.1f;
constexpr float kStoppingSpeed = 15;
constexpr float kSettleStep = 2.5f;
constexpr float kSettledWithin = 1;
constexpr float kOvershoot = 20;
constexpr float kReturnSeconds = 0.2f;
constexpr float kMoment = 0.001f;

float HeightOf(const Node& sprite) { return sprite.transform.localPosition().y; }

// Puts the sprite at this height, in line with another.
void Place(Node& sprite, const Node& inLineWith, float height) {
  const Vec3 other = inLineWith.transform.localPosition();
  sprite.transform.SetLocalPosition({other.x, height, other.z});
}

}  // namespace

void PositionController::Read(ComponentFields& fields) {
  fields.Read("sprites", sprites);
  fields.Read("maxHigh", maxHigh);
  fields.Read("minHigh", minHigh);
  fields.Read("midHigh", midHigh);
  fields.Read("space", space);
  fields.Read("stepIndex", stepIndex);
  fields.Read("stepDuration", stepDuration);
  fields.Read("maxSpeed", maxSpeed);
  fields.Read("slowSpeed", slowSpeed);
  fields.Read("addCircle", addCircle);
  fields.Read("needSlow", needSlow);
  fields.Read("delayTime", delayTime);
  // GetAll and chosen() use at(), which throws on an empty list or an index outside it.
  if (sprites.empty()) fields["sprites"].Fail("must name at least one node");
  if (stepIndex < 0 || stepIndex >= std::ssize(sprites))
    fields["stepIndex"].Fail("must be an index of sprites");
  // Glide divides by it to get a tween's duration.
  if (slowSpeed <= 0) fields["slowSpeed"].Fail("must be above 0");
}

void PositionController::GetAll() {
  // The first sprite is the top one, above which the next to wrap is placed; the last is the
  // lowest and wraps first.
  lastSprite = sprites.at(0);
  indexResetPos = static_cast<int>(sprites.size()) - 1;
}

void PositionController::OnFrame() {
  // The start comes before the stop, so that when both are asked for in one frame, the stop acts
  // on the new run instead of being wiped out by it.
  StartMave();
  Move();
  ResetPos();
  StopMove();
  CheckStop();
}

void PositionController::StartMave() {
  if (!Keyboard::WentDown('a') && !beginMove) return;
  beginMove = startStep = isStop = false;
  speed = maxSpeed;
  // Glides of an earlier stop would pull the sprites against the scrolling.
  Tweens::KillAll();
  // A stop that is still under way would brake the new run.
  StopAllTasks();
}

void PositionController::Move() { Shift(-speed); }

void PositionController::ResetPos() {
  Node& sprite = *sprites.at(indexResetPos);
  if (HeightOf(sprite) >= minHigh) return;
  // Placed by the sprite that wrapped last rather than at a fixed height, so the gaps stay equal
  // however far this one fell past `minHigh`.
  Place(sprite, *lastSprite, HeightOf(*lastSprite) + space);
  lastSprite = sprite;
  if (indexResetPos == stepIndex && startStep) arriveButtom = true;
  // With three sprites the order is 2, 1, 0 and then 2 again, from the bottom of the strip
  // upwards.
  if (--indexResetPos < 0) indexResetPos = static_cast<int>(sprites.size()) - 1;
}

void PositionController::StopMove() {
  if (!Keyboard::WentDown(' ') && !pauseMove) return;
  pauseMove = false;
  if (!needSlow) {
    UniformSlowSpeed();
  } else if (speed >= maxSpeed) {
    // Below full speed the strip is already braking or standing, and the request is dropped.
    StartTask(SlowDown(kBraking));
  }
}

void PositionController::CheckStop() {
  if (!isStop) return;
  Log::Info("AA----{}", OffsetFromMiddle());
  if (std::abs(OffsetFromMiddle()) >= space) return;
  isStop = false;
  // Move still runs every frame, so the speed must be 0 before the task shifts the strip by
  // itself.
  speed = 0;
  StartTask(ResetPosition());
}

Task PositionController::SlowDown(float del) {
  while (speed > 0 && !isStop) {
    co_await Seconds(kBrakingInterval);
    // A second request may have started another of these, which has stopped the strip by now.
    if (speed <= 0 || isStop) break;
    speed -= del;
    // From a speed of 30, five cuts of 3 reach 15 after about half a second. The strip then keeps
    // that speed until CheckStop sees the chosen sprite come by.
    if (speed <= kStoppingSpeed) {
      Log::Info("speed----{}", speed);
      isStop = true;
    }
  }
}

Task PositionController::ResetPosition() {
  // From 6 above the line, two steps of 2.5 leave an offset of 1, which ends the loop.
  while (std::abs(OffsetFromMiddle()) > kSettledWithin) {
    // A whole step at the end could swing across the line for ever.
    const float step = std::clamp(-OffsetFromMiddle(), -kSettleStep, kSettleStep);
    co_await Seconds(kMoment);
    Log::Info("BB----");
    Shift(step);
  }
}

Task PositionController::ReturnZero() {
  Ref<Node> nearest = sprites.at(0);
  for (const Ref<Node>& sprite : sprites) {
    if (std::abs(HeightOf(*sprite)) < std::abs(HeightOf(*nearest))) nearest = sprite;
  }
  Log::Error("==== {}", nearest->name);
  // A hundredth of the way at the start, so a sprite at 50 moves by 0.5 a turn.
  const float step = HeightOf(*nearest) / 100;
  while (std::abs(HeightOf(*nearest)) > 0.5f) {
    co_await Seconds(kMoment);
    Shift(-step);
  }
}

void PositionController::UniformSlowSpeed() {
  Log::Error("开始均匀减速..");
  // A repeated request would hand out new distances in the middle of a glide.
  if (startStep) return;
  startStep = true;
  speed = 0;
  const float turns = (maxHigh - minHigh) * static_cast<float>(addCircle);
  // With heights from -220 to 220, the middle at 0, the chosen sprite at 100 and one extra turn,
  // this is 320 + 220 + 440 = 980. The sprite falls 320 to the bottom, then a full turn of 440
  // from the top, and the last 220 bring it to 0.
  spritesDis.assign(sprites.size(), (HeightOf(chosen()) - minHigh) + (maxHigh - midHigh) + turns);
  for (int index = 0; index < std::ssize(sprites); ++index) MoveTo(index);
}

void PositionController::MoveTo(int index) {
  Node& sprite = *sprites.at(index);
  const float remaining = spritesDis.at(index);
  const float toBottom = HeightOf(sprite) - minHigh;
  if (remaining > toBottom) {
    // The way to the bottom is taken off as the tween starts, because at its end the sprite's
    // height would give 0.
    Glide(sprite, minHigh, toBottom, Ease::Linear)
        .OnStart([this, &sprite, index] { spritesDis.at(index) -= HeightOf(sprite) - minHigh; })
        .OnComplete([this, &sprite, index] {
          Place(sprite, *lastSprite, maxHigh);
          MoveTo(index);
        });
    return;
  }
  const float target = HeightOf(sprite) - remaining;
  // The time is that of `remaining` alone, so the overshoot does not lengthen the glide; a second
  // tween brings the sprite back up to its target.
  Glide(sprite, target - kOvershoot, remaining, Ease::Linear).OnComplete([this, &sprite, target] {
    Tweens::LocalMoveY(sprite, target, kReturnSeconds).SetEase(Ease::Linear).SetOwner(this);
  });
}

void PositionController::MoveToTraget(Node& trans, float distance) {
  const float diff = HeightOf(trans) - minHigh;
  // Between -220 and 220, a sprite at 100 sent down by 400 has 80 left at the bottom and lands at
  // 140. Sent down by 900 it has 580 left, so it makes a full turn of 440 first and lands at 80.
  const float rest = distance - diff;
  Log::Error("======= {} {} {} {} {}", trans.name, HeightOf(trans), diff, maxHigh - rest, distance);
  if (rest <= 0) {
    Glide(trans, HeightOf(trans) - distance, distance, Ease::OutBack);
    return;
  }
  const auto landFromTop = [this, &trans](float way) {
    Place(trans, trans, maxHigh);
    Glide(trans, maxHigh - way, way, Ease::OutBack);
  };
  Glide(trans, minHigh, diff, Ease::OutQuad).OnComplete([this, &trans, rest, landFromTop] {
    const float turn = maxHigh - minHigh;
    if (rest <= turn) return landFromTop(rest);
    Place(trans, trans, maxHigh);
    Glide(trans, minHigh, turn, Ease::OutQuad).OnComplete([=] { landFromTop(rest - turn); });
  });
}

float PositionController::CalcSlowDiration() {
  startStep = true;
  if (stepDistance == -1) stepDistance = (HeightOf(chosen()) - minHigh) + (maxHigh - midHigh);
  // Before the wrap a turn is added, so the value does not jump when the sprite goes from bottom
  // to top: both ends give `maxHigh`.
  const float height = HeightOf(chosen()) + (arriveButtom ? 0 : maxHigh - minHigh);
  const float ratio = (height - midHigh) / stepDistance;
  const float result = Lerp(0.0f, maxSpeed, ratio);
  Log::Error("SlowValue {}  {}", result, ratio);
  return result;
}

void PositionController::Shift(float up) {
  for (indexMove = 0; indexMove < std::ssize(sprites); ++indexMove) {
    sprites[indexMove]->transform.anchoredPosition.y += up;
  }
}

Tween& PositionController::Glide(Node& sprite, float height, float distance, Ease ease) {
  return Tweens::LocalMoveY(sprite, height, distance / slowSpeed).SetEase(ease).SetOwner(this);
}

}  // namespace jv
