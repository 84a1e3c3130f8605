#pragma once

namespace jv {

class Field;

// clang-format off
enum class Ease : unsigned char {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The curve's value for a progress from 0 to 1. It is exactly 0 at the start and exactly 1 at the end.
float Evaluate(Ease ease, float progress);

// The curve that a field names, as in "outBack".
Ease ReadEase(const Field& field);

}  // namespace jv
