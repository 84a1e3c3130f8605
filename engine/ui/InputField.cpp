/*
 * Edits a string with the characters typed while the field is the last thing pressed.
 * OnPointerDown starts the editing, OnFrame applies the typed characters, and Show brings the
 * label and the placeholder up to date.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf8.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<InputField> kType("InputField");

void RemoveLastCharacter(std::string& text) {
  std::size_t start = 0;
  // A UTF-8 character may take several bytes, so this walks from the start to find where the last
  // one begins.
  for (std::size_t offset = 0; offset < text.size(); NextCharacter(text, offset)) start = offset;
  text.resize(start);
}

}  // namespace

void InputField::SetText(std::string text) {
  mText = std::move(text);
  Show();
}

void InputField::Read(ComponentFields& fields) {
  fields.Read("text", mLabel);
  fields.Read("placeholder", mPlaceholder);
  if (!mLabel) fields["text"].Fail("must name the node that shows the text");
}

void InputField::OnFrame() {
  if (!mEditing) return;
  mEditing = Pointer::lastPressed() == node();
  for (const char typed : Keyboard::typed()) {
    // What follows Return in the same frame is dropped.
    if (!mEditing || typed == Keyboard::kReturn) {
      mEditing = false;
    } else if (typed == Keyboard::kBackspace) {
      RemoveLastCharacter(mText);
    } else {
      mText += typed;
    }
  }
  Show();
}

void InputField::OnPointerDown(const PointerEvent&) { mEditing = true; }

void InputField::Show() {
  // The bar is a cursor for the label alone; text() does not return it.
  mLabel->SetText(mEditing ? mText + '|' : mText);
  if (mPlaceholder) mPlaceholder->SetActive(mText.empty() && !mEditing);
}

}  // namespace jv
