/*
 * Turns a progress into an eased value through a table that gives each curve a family and a form.
 * Only the "in" form of each family has a formula; Evaluate derives "out" and "inOut" from it by
 * mirroring. The table's row order ties everything together, since both an enumerator and the
 * position of a matched name serve as its index.
 */
#include "engine/animation/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <iterator>
#include <string_view>

#include "engine/assets/Fields.h"

namespace jv {
namespace {

enum class Family { Linear, Sine, Quad, Cubic, Quart, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };

// Every curve, with the name that a field gives it, in the order of the enumeration.
struct Curve {
  Ease ease;
  std::string_view name;
  Family family;
  Form form;
};
// clang-format off
constexpr Curve kCurves[] = {
    {Ease::Linear,       "linear",       Family::Linear,  Form::In},
    {Ease::InSine,       "inSine",       Family::Sine,    Form::In},
    {Ease::OutSine,      "outSine",      Family::Sine,    Form::Out},
    {Ease::InOutSine,    "inOutSine",    Family::Sine,    Form::InOut},
    {Ease::InQuad,       "inQuad",       Family::Quad,    Form::In},
    {Ease::OutQuad,      "outQuad",      Family::Quad,    Form::Out},
    {Ease::InOutQuad,    "inOutQuad",    Family::Quad,    Form::InOut},
    {Ease::InCubic,      "inCubic",      Family::Cubic,   Form::In},
    {Ease::OutCubic,     "outCubic",     Family::Cubic,   Form::Out},
    {Ease::InOutCubic,   "inOutCubic",   Family::Cubic,   Form::InOut},
    {Ease::InQuart,      "inQuart",      Family::Quart,   Form::In},
    {Ease::OutQuart,     "outQuart",     Family::Quart,   Form::Out},
    {Ease::InOutQuart,   "inOutQuart",   Family::Quart,   Form::InOut},
    {Ease::InBack,       "inBack",       Family::Back,    Form::In},
    {Ease::OutBack,      "outBack",      Family::Back,    Form::Out},
    {Ease::InOutBack,    "inOutBack",    Family::Back,    Form::InOut},
    {Ease::InElastic,    "inElastic",    Family::Elastic, Form::In},
    {Ease::OutElastic,   "outElastic",   Family::Elastic, Form::Out},
    {Ease::InOutElastic, "inOutElastic", Family::Elastic, Form::InOut},
    {Ease::InBounce,     "inBounce",     Family::Bounce,  Form::In},
    {Ease::OutBounce,    "outBounce",    Family::Bounce,  Form::Out},
    {Ease::InOutBounce,  "inOutBounce",  Family::Bounce,  Form::InOut},
};
// clang-format on

// A curve is found by its enumerator, so each must stand in its enumerator's row, and the last is the last.
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::InOutBounce) + 1);
static_assert([] {
  for (std::size_t i = 0; i < std::size(kCurves); ++i) {
    if (static_cast<std::size_t>(kCurves[i].ease) != i) return false;
  }
  return true;
}());

// The names in the rows' own order, so that the index which OneOf finds among them is also the row
// in kCurves.
constexpr auto kNames = [] {
  std::array<std::string_view, std::size(kCurves)> names;
  std::ranges::transform(kCurves, names.begin(), &Curve::name);
  return names;
}();

// Four parabolas that meet at a height of 1. As 7.5625 is 2.75 squared, the first climbs from 0 to
// 1 by t = 1/2.75, and each later one dips to its floor and comes back to 1. For t = 0.5 the
// second applies: 7.5625 * (0.5 - 0.5455)² + 0.75 is about 0.766.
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
    case Family::Linear:
      return t;
    case Family::Sine:
      return 1 - std::cos(t * glm::half_pi<float>());
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Back:
      // The factors differ by 1, so the curve ends at 1. It is negative until t is about 0.63: at
      // 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
      return t * t * (2.70158f * t - 1.70158f);
    case Family::Elastic:
      // A cosine with a period of 0.4 whose swing doubles with each tenth of the way. At t = 0 it
      // is still about -0.001, not 0.
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * glm::two_pi<float>() / 0.4f);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float progress) {
  // The ends are answered here because not every formula meets them exactly, and progress outside
  // 0 to 1 is held to them.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  const Curve& curve = kCurves[static_cast<std::size_t>(ease)];
  switch (curve.form) {
    case Form::In:
      return In(curve.family, progress);
    case Form::Out:
      // The "in" curve turned half a circle about its middle: outQuad at 0.25 is 1 - 0.75², or
      // 0.4375.
      return 1 - In(curve.family, 1 - progress);
    case Form::InOut:
      break;
  }
  // Each half is a curve at half size, and both give 0.5 in the middle. For inOutQuad, 0.25 gives
  // 0.5² / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
  return progress < 0.5f ? In(curve.family, 2 * progress) / 2 : 1 - In(curve.family, 2 - 2 * progress) / 2;
}

Ease ReadEase(const Field& field) { return kCurves[field.OneOf(kNames)].ease; }

}  // namespace jv
