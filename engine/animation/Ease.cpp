#include "engine/animation/Ease.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

#include "engine/assets/Fields.h"

namespace jv {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Back, Elastic, Bounce };

float BounceOut(float t) {
  const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

// The "in" form. The other two are made by mirroring it.
inline float In(Family family, float t) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * glm::half_pi<float>());
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Back:
      return t * t * (2.70158f * t - 1.70158f);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * glm::two_pi<float>() / 0.4f);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

using Curve = float (*)(float);

// In, out, or in at first and out at last.
template <Family F, int Form>
float Shaped(float t) {
  if constexpr (Form == 0) return In(F, t);
  if constexpr (Form == 1) return 1 - In(F, 1 - t);
  return t < 0.5f ? In(F, 2 * t) / 2 : 1 - In(F, 2 - 2 * t) / 2;
}

// Each curve a function of its own, so that a tween's step finds its curve at once.
template <std::size_t... I>
constexpr std::array<Curve, sizeof...(I) + 1> Curves(std::index_sequence<I...>) {
  return {[](float t) { return t; }, &Shaped<static_cast<Family>(I / 3), I % 3>...};
}

constexpr auto kCurves = Curves(std::make_index_sequence<static_cast<std::size_t>(Ease::InOutBounce)>());

}  // namespace

float Evaluate(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  return kCurves[static_cast<std::size_t>(ease)](progress);
}

Ease ReadEase(const Field& field) {
  return static_cast<Ease>(
      field.OneOf({"linear",       "inSine",   "outSine",   "inOutSine",  "inQuad",    "outQuad",
                   "inOutQuad",    "inCubic",  "outCubic",  "inOutCubic", "inQuart",   "outQuart",
                   "inOutQuart",   "inBack",   "outBack",   "inOutBack",  "inElastic", "outElastic",
                   "inOutElastic", "inBounce", "outBounce", "inOutBounce"}));
}

}  // namespace jv
