#pragma once

#include <string>

#include "engine/input/PointerEvent.h"
#include "engine/ui/Text.h"

namespace jv {

// One line of text that the keyboard edits, from a press on the field until Return or a press elsewhere.
class InputField : public Component, public PointerHandler {
 public:
  const std::string& text() const { return mText; }
  void SetText(std::string text);

  void Read(ComponentFields& fields) override;
  void OnFrame() override;
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void Show();

  std::string mText;
  Ref<Text> mLabel;
  // Shown while the field is empty and idle.
  Ref<Node> mPlaceholder;
  bool mEditing = false;
};

}  // namespace jv
