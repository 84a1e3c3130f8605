#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"

namespace jv {

class Node;

// Starts, stops and steps tweens. A tween first moves in the next step, so its options can be set on the
// result:
//
//     Tweens::Scale(box, 1, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { isShowed = true; });
class Tweens {
 public:
  static Tween& To(Owner target, Tween::Getter get, Tween::Setter set, Vec4 end, float duration);
  // A number that counts from one value to another.
  static Tween& Value(Owner target, float from, float to, float duration, std::function<void(float)> set);

  // Positions: anchored, in the parent's space, and in the world.
  static Tween& AnchorPos(Node& node, Vec2 end, float duration);
  static Tween& AnchorPosX(Node& node, float end, float duration);
  static Tween& AnchorPosY(Node& node, float end, float duration);
  static Tween& LocalMoveY(Node& node, float end, float duration);
  static Tween& Move(Node& node, Vec3 end, float duration);
  static Tween& MoveX(Node& node, float end, float duration);
  static Tween& MoveY(Node& node, float end, float duration);
  static Tween& Scale(Node& node, float end, float duration);
  // To these Euler angles, by the shortest way.
  static Tween& LocalRotate(Node& node, Vec3 degrees, float duration);

  // Any number that a component has a getter and a setter for.
  template <auto Get, auto Set, class T>
  static Tween& Property(T& target, float end, float duration) {
    return To(
        target, [&target] { return Vec4((target.*Get)()); },
        [&target](const Vec4& value) { (target.*Set)(value.x); }, Vec4(end), duration);
  }
  // A graphic or a canvas group.
  template <class T>
  static Tween& Fade(T& target, float alpha, float duration) {
    return Property<&T::alpha, &T::SetAlpha>(target, alpha, duration);
  }
  template <class T>
  static Tween& Fill(T& image, float amount, float duration) {
    return Property<&T::fillAmount, &T::SetFillAmount>(image, amount, duration);
  }
  template <class T>
  static Tween& Tint(T& graphic, Color end, float duration) {
    const auto numbers = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
    return To(
        graphic, [&graphic, numbers] { return numbers(graphic.color()); },
        [&graphic](const Vec4& value) {
          graphic.SetColor({value.r, value.g, value.b, value.a});
        },
        numbers(end), duration);
  }

  // None of these completes a tween. A node's tweens and those of its components are apart.
  static void Kill(Owner target);
  static void KillId(std::string_view id);
  static void KillAll();

  static void Step();

 private:
  static void Step(Tween& tween, float shareOfFrame, int chainLength);
};

}  // namespace jv
