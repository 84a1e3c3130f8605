#include "engine/animation/Ease.h"

#include <glm/gtc/constants.hpp>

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
float In(Family family, float t) {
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

}  // namespace

float Evaluate(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear) return progress;
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return In(family, progress);
  if (index % 3 == 1) return 1 - In(family, 1 - progress);
  return progress < 0.5f ? In(family, 2 * progress) / 2 : 1 - In(family, 2 - 2 * progress) / 2;
}

Ease ReadEase(const Field& field) {
  return static_cast<Ease>(
      field.OneOf({"linear",       "inSine",   "outSine",   "inOutSine",  "inQuad",    "outQuad",
                   "inOutQuad",    "inCubic",  "outCubic",  "inOutCubic", "inQuart",   "outQuart",
                   "inOutQuart",   "inBack",   "outBack",   "inOutBack",  "inElastic", "outElastic",
                   "inOutElastic", "inBounce", "outBounce", "inOutBounce"}));
}

}  // namespace jv
