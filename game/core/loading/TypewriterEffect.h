#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace jv {

class Text;

// Types the loading scene's words into the Text on its node, at most one character a frame. It empties the
// text when it starts. Template field: charsPerSecond.
class TypewriterEffect : public Component {
 public:
  void Read(ComponentFields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  // The callback runs a moment after the whole text stands.
  void StartEffect(Callback finished);
  // Completes the text, if it is being typed.
  void Skip();

  // Seconds for each character, despite its name.
  float charsPerSecond = 0.2f;
  std::string words;
  bool isActive = false;
  // Seconds since the last character.
  float timer = 0;
  Ref<Text> myText;
  // Characters shown.
  int currentPos = 0;
  Callback finishAction;

 private:
  void Finish();
};

}  // namespace jv
