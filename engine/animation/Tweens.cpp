/*
 * Makes tweens for node properties, keeps them in one shared list and steps them. The makers end
 * in To, which appends to that list, so a tween made while others are stepped goes behind them.
 * Killing only clears the target; dead tweens stay in the list until the public Step erases them
 * after its loop, so indexes hold while callbacks run. The private Step advances one tween, runs
 * its completion callback and passes unused time on to the tweens that the callback started.
 */
#include "engine/animation/Tweens.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace jv {
namespace {

using Running = std::vector<std::unique_ptr<Tween>>;

// Ends the frame for tweens of no duration that start each other for ever.
constexpr int kLongestChain = 8;

template <int Axis>
Tween& AnchorAxis(Node& node, float end, float duration) {
  // The pointer leads into the node, so the node is also the tween's target: the tween ends before
  // the pointer can be used without it.
  float* value = &node.transform.anchoredPosition[Axis];
  return Tweens::To(
      node, [value] { return Vec4(*value); }, [value](const Vec4& next) { *value = next.x; }, Vec4(end),
      duration);
}

template <auto Get, auto Set, int Axis>
Tween& PositionAxis(Node& node, float end, float duration) {
  Transform* transform = &node.transform;
  // Reads the whole position again at each step and replaces one axis, so tweens on other axes of
  // the same node can run at the same time.
  const auto set = [transform](const Vec4& next) {
    Vec3 position = (transform->*Get)();
    position[Axis] = next.x;
    (transform->*Set)(position);
  };
  return Tweens::To(
      node, [transform] { return Vec4((transform->*Get)()[Axis]); }, set, Vec4(end), duration);
}

}  // namespace

Tween& Tweens::To(Owner target, Tween::Getter get, Tween::Setter set, Vec4 end, float duration) {
  // The list holds pointers, so the returned reference survives the list's growth.
  return *Immortal<Running>().emplace_back(
      std::make_unique<Tween>(target, std::move(get), std::move(set), end, duration));
}

Tween& Tweens::Value(Owner target, float from, float to, float duration, std::function<void(float)> set) {
  // The getter ignores the target and gives the fixed start, since there is no property to read.
  return To(
      target, [from] { return Vec4(from); }, [set = std::move(set)](const Vec4& next) { set(next.x); },
      Vec4(to), duration);
}

Tween& Tweens::AnchorPos(Node& node, Vec2 end, float duration) {
  Vec2* value = &node.transform.anchoredPosition;
  return To(
      node, [value] { return Vec4(*value, 0, 0); }, [value](const Vec4& next) { *value = next; },
      Vec4(end, 0, 0), duration);
}

Tween& Tweens::AnchorPosX(Node& node, float end, float duration) {
  return AnchorAxis<0>(node, end, duration);
}

Tween& Tweens::AnchorPosY(Node& node, float end, float duration) {
  return AnchorAxis<1>(node, end, duration);
}

Tween& Tweens::LocalMoveY(Node& node, float end, float duration) {
  return PositionAxis<&Transform::localPosition, &Transform::SetLocalPosition, 1>(node, end, duration);
}

Tween& Tweens::Move(Node& node, Vec3 end, float duration) {
  Transform* transform = &node.transform;
  return To(
      node, [transform] { return Vec4(transform->position(), 0); },
      [transform](const Vec4& next) { transform->SetPosition(next); }, Vec4(end, 0), duration);
}

Tween& Tweens::MoveX(Node& node, float end, float duration) {
  return PositionAxis<&Transform::position, &Transform::SetPosition, 0>(node, end, duration);
}

Tween& Tweens::MoveY(Node& node, float end, float duration) {
  return PositionAxis<&Transform::position, &Transform::SetPosition, 1>(node, end, duration);
}

Tween& Tweens::Scale(Node& node, float end, float duration) {
  Vec3* value = &node.transform.localScale;
  return To(
      node, [value] { return Vec4(*value, 0); }, [value](const Vec4& next) { *value = next; }, Vec4(end),
      duration);
}

Tween& Tweens::LocalRotate(Node& node, Vec3 degrees, float duration) {
  Quat* value = &node.transform.localRotation;
  const Quat end = Euler(degrees);
  const auto numbers = [](Quat rotation) { return Vec4(rotation.x, rotation.y, rotation.z, rotation.w); };
  // A quaternion and its negative are one rotation; the one nearer the end gives the shorter way.
  const auto get = [=] { return numbers(glm::dot(*value, end) < 0 ? -*value : *value); };
  // Mixing the four numbers one by one shortens the quaternion, so it is normalized to stay a
  // rotation. Quat takes w first, while the Vec4 keeps it last.
  const auto set = [value](const Vec4& next) {
    *value = glm::normalize(Quat(next.w, next.x, next.y, next.z));
  };
  return To(node, get, set, numbers(end), duration);
}

void Tweens::Kill(Owner target) {
  for (const auto& tween : Immortal<Running>()) {
    if (tween->mTarget == target) tween->Kill();
  }
}

void Tweens::KillId(std::string_view id) {
  for (const auto& tween : Immortal<Running>()) {
    // Tweens without an id have an empty one, so an empty id must match none of them.
    if (!id.empty() && tween->mId == id) tween->Kill();
  }
}

void Tweens::KillAll() {
  for (const auto& tween : Immortal<Running>()) tween->Kill();
}

void Tweens::Step() {
  Running& running = Immortal<Running>();
  bool anyEnded = false;
  // The count is taken beforehand: tweens added by callbacks are not reached by this loop, and go
  // on only as followers or in the next step. Indexes are used because adding can move the list's
  // storage.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    Tween& tween = *running[i];
    Step(tween, 1, 0);
    anyEnded |= !tween.alive();
  }
  // A follower that ended lies beyond the count, but the tween that started it has ended too, so
  // anyEnded is set for both.
  if (anyEnded) std::erase_if(running, [](const auto& tween) { return !tween->alive(); });
}

void Tweens::Step(Tween& tween, float shareOfFrame, int chainLength) {
  if (!tween.alive()) return;
  const float frame = tween.mUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
  const Owner owner = tween.mOwner;
  bool over = false;
  float spare = 0;
  Faults::Guard(owner, [&] { over = tween.Advance(frame * shareOfFrame, spare); });
  if (!over) return;
  // Cleared before the callback, so that a Kill of the same target from there meets only other
  // tweens, and no later step can complete this one again.
  tween.Kill();
  Running& running = Immortal<Running>();
  // Whatever is appended while the callback runs lies from this index on and is taken for a
  // follower.
  const std::size_t firstFollower = running.size();
  if (tween.mOnComplete) Faults::Guard(owner, tween.mOnComplete);
  // A frame of no length, as when time stands still, has no share to give and would divide by
  // zero. At the chain limit, new tweens wait for the next step.
  if (chainLength == kLongestChain || frame <= 0) return;
  for (std::size_t i = firstFollower, count = running.size(); i < count; ++i) {
    // The spare time is passed on as a share, because a follower may run on the other clock: 0.005
    // spare of a 0.02 frame lets it advance by a quarter of its own frame.
    Step(*running[i], spare / frame, chainLength + 1);
  }
}

}  // namespace jv
