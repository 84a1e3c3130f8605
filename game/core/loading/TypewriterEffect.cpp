/*
 * Types a localized text by showing a prefix that grows by one character at a time. StartEffect
 * switches it on, OnFrame does the typing, and both the last character and Skip end in Finish.
 */
#include "game/core/loading/TypewriterEffect.h"

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "framework/timing/Schedule.h"
#include "game/core/GameManager.h"
#include "game/core/config/LocalizedTexts.h"

namespace jv {
namespace {

const ComponentType<TypewriterEffect> kType("TypewriterEffect");

constexpr float kFinalPause = 0.5f;

// Steps by whole characters, not bytes, so that the cut never falls inside a Chinese character. A
// count beyond the end gives the whole text.
std::string FirstCharacters(const std::string& text, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count && end < text.size(); ++i) NextCharacter(text, end);
  return text.substr(0, end);
}

}  // namespace

void TypewriterEffect::Read(ComponentFields& fields) { fields.Read("charsPerSecond", charsPerSecond); }

void TypewriterEffect::OnStart() {
  timer = 0;
  myText = node().RequireComponent<Text>();
  words = UnescapeText(GameManager::GetText("@11008"));
  myText->SetText("");
}

void TypewriterEffect::OnFrame() {
  if (!isActive) return;
  timer += Time::deltaTime();
  if (timer < charsPerSecond) return;
  timer = 0;
  const std::string shown = FirstCharacters(words, ++currentPos);
  myText->SetText(shown);
  if (shown == words) Finish();
}

void TypewriterEffect::StartEffect(Callback finished) {
  isActive = true;
  finishAction = std::move(finished);
}

void TypewriterEffect::Skip() {
  if (isActive) Finish();
}

void TypewriterEffect::Finish() {
  isActive = false;
  timer = 0;
  currentPos = 0;
  myText->SetText(words);
  const auto report = [this](float) {
    if (finishAction) finishAction();
  };
  // isActive is already false here, so a tap during the pause cannot schedule a second report.
  Schedule::ScheduleOnce(node(), report, kFinalPause);
}

}  // namespace jv
