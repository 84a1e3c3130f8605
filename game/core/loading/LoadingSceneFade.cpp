/*
 * Gives the scene change its visible cover. Enter fades the image in and hands its callback to the
 * typewriter, so the next scene loads only after the text is done; Exit fades both out. Enter
 * picks currentTypeWrite, which Exit and the tap handler then use.
 */
#include "game/core/loading/LoadingSceneFade.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/EventTriggerListener.h"
#include "game/core/GameManager.h"
#include "game/core/loading/TypewriterEffect.h"

namespace jv {
namespace {

const ComponentType<LoadingSceneFade> kType("LoadingSceneFade");

constexpr float kCoverInSeconds = 1;
constexpr float kCoverOutSeconds = 1.8f;
constexpr float kTextOutSeconds = 0.3f;

}  // namespace

void LoadingSceneFade::Read(ComponentFields& fields) {
  fields.Read("image", image);
  fields.Read("backCanvas", backCanvas);
  fields.Read("cn", cn);
  fields.Read("eng", eng);
}

void LoadingSceneFade::OnStart() {
  EventTriggerListener::Get(image->node()).onClick.Add(this, &LoadingSceneFade::OnClickSkip);
}

void LoadingSceneFade::OnClickSkip() {
  // Null until Enter has run. While the cover still fades in, Skip does nothing, as typing has not
  // begun.
  if (currentTypeWrite) currentTypeWrite->Skip();
}

void LoadingSceneFade::Enter(Callback covered) {
  const bool chinese = GameManager::IsChinese();
  cn->node().SetActive(chinese);
  eng->node().SetActive(!chinese);
  currentTypeWrite = chinese ? cn : eng;
  Tweens::Fade(*image, 1, kCoverInSeconds).SetUnscaled().OnComplete([this, covered] {
    backCanvas->SetActive(false);
    currentTypeWrite->StartEffect(covered);
  });
}

void LoadingSceneFade::Exit(Callback uncovered) {
  Tweens::Fade(*currentTypeWrite->myText, 0, kTextOutSeconds).SetUnscaled();
  // The callback hangs on the longer fade, since it destroys the node.
  Tweens::Fade(*image, 0, kCoverOutSeconds).SetUnscaled().OnComplete(std::move(uncovered));
}

}  // namespace jv
