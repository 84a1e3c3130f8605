#pragma once

#include "engine/core/Color.h"

namespace jv {

class CustomButton;
class Graphic;

inline constexpr Color kLabelPressed = Color::FromBytes(191, 60, 48);
inline constexpr Color kLabelAtRest = Color::FromBytes(231, 209, 186);

// Turns the label lacquer red when the button is touched, and cream when it is let go.
void BindPressColors(CustomButton& button, Graphic& label);
// The same for the first text below the button, active or not.
void BindPressColors(CustomButton& button);

}  // namespace jv
