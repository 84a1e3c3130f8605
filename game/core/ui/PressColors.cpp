#include "game/core/ui/PressColors.h"

#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"

namespace jv {

void BindPressColors(CustomButton& button, Graphic& label) {
  button.onTouchBegin.Add(label, [&label](Node&) { label.SetColor(kLabelPressed); });
  button.onTouchEnd.Add(label, [&label](Node&) { label.SetColor(kLabelAtRest); });
}

void BindPressColors(CustomButton& button) {
  Text* label = button.node().GetComponentInChildren<Text>(Search::All);
  if (!label) throw std::logic_error(button.Describe() + " needs a text below it");
  BindPressColors(button, *label);
}

}  // namespace jv
