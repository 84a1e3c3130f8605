/*
 * Colours a button's label through handlers on the button's touch events.
 */
#include "game/core/ui/PressColors.h"

#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"

namespace jv {
namespace {

constexpr Color kLabelPressed = Color::FromBytes(191, 60, 48);
constexpr Color kLabelAtRest = Color::FromBytes(231, 209, 186);

}  // namespace

void OnTouchBeginButton(Graphic& label) { label.SetColor(kLabelPressed); }

void OnTouchEndButton(Graphic& label) { label.SetColor(kLabelAtRest); }

void BindPressColors(CustomButton& button, Graphic& label) {
  // The handlers hold the label by reference, so they must not run once it is gone.
  button.onTouchBegin.Add(label, [&label](Node&) { OnTouchBeginButton(label); });
  button.onTouchEnd.Add(label, [&label](Node&) { OnTouchEndButton(label); });
}

// Throws if there is no text, so a badly built button shows up when it is bound, not when it is
// touched.
void BindPressColors(CustomButton& button) {
  Text* label = button.node().GetComponentInChildren<Text>(Search::All);
  if (!label) throw std::logic_error(button.Describe() + " needs a text below it");
  BindPressColors(button, *label);
}

}  // namespace jv
