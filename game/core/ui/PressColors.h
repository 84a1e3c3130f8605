#pragma once

namespace jv {

class CustomButton;
class Graphic;

// A label is lacquer red while its button is touched, and cream once that is let go.
void OnTouchBeginButton(Graphic& label);
void OnTouchEndButton(Graphic& label);

// Makes the button's touches colour the label.
void BindPressColors(CustomButton& button, Graphic& label);
// The same for the first text below the button, active or not.
void BindPressColors(CustomButton& button);

}  // namespace jv
