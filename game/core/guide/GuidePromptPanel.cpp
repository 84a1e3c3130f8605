/*
 * Runs one advice popup of the guide from opening to completed step. ShowPanel creates it and
 * stores its type and callback, OnStart fills it in by type, and ShowGuideArrow adds the finger or
 * arrow that some types have. Hide gives up the shared references as closing begins; Close then
 * moves the guide on and runs the caller's callback last.
 */
#include "game/core/guide/GuidePromptPanel.h"

#include <array>
#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/EventTriggerListener.h"
#include "game/core/GameManager.h"
#include "game/core/MainScene.h"
#include "game/core/guide/GuideFinger.h"
#include "game/core/guide/GuideStep.h"

namespace jv {
namespace {

using Type = GuidePromptPanel::Type;

// In the order of Type.
constexpr std::array kTextKeys{"", "@9001", "@9002", "@9003"};
constexpr int kEnglishTextSize = 23;
constexpr float kCentreTextSeconds = 0.1f;
constexpr float kArrowBounceY = -210;
constexpr float kArrowBounceSeconds = 0.5f;

Type PromptOfStep(int step) {
  switch (step) {
    case kGuideBuildAfterPrompt:
      return Type::BuildAfter;
    case kGuideWorkBeforePrompt:
      return Type::WorkBefor;
    case kGuideWorkAfterPrompt:
      return Type::WorkAfter;
    default:
      return Type::None;
  }
}

}  // namespace

GuidePromptPanel* GuidePromptPanel::ShowPanel(Node& parent, Owner owner, Callback callback) {
  const Type type = PromptOfStep(GameManager::guideState());
  // Only this overload checks for an open prompt. The other one opens in any case and takes over
  // originPanel.
  if (originPanel || type == Type::None) return nullptr;
  return &ShowPanel(parent, type, owner, std::move(callback));
}

GuidePromptPanel& GuidePromptPanel::ShowPanel(Node& parent, Type type, Owner owner, Callback callback) {
  auto& prompt = Create<GuidePromptPanel>("GuidePromptPanel", parent);
  prompt.currentType = type;
  prompt.callBack.Add(owner, std::move(callback));
  originPanel = prompt;
  GameManager::mainScene->originGuidePanel = prompt;
  return prompt;
}

void GuidePromptPanel::OnCreate() {
  PopupPanel::OnCreate();
  AtTextLocalization(node());
}

void GuidePromptPanel::OnStart() {
  // The type is the index: WorkBefor is 2 and reads "@9002". A new type needs its key at the same
  // place, or at() throws.
  cccontent_Text->SetText(
      UnescapeText(GameManager::GetText(kTextKeys.at(static_cast<std::size_t>(currentType)))));
  GameManager::SetTextSizeByEnglish(*cccontent_Text, kEnglishTextSize);
  ccok_CustomButton->onClick.Add(this, &GuidePromptPanel::OnClickOkBtn);
  Show([this] { ShowGuideArrow(); }, kShowDelay);
  // This type has no OK button, so the finger that ShowGuideArrow sets up takes its place, and the
  // text moves to height 0.
  if (currentType == Type::WorkBefor) {
    ccok_CustomButton->node().SetActive(false);
    Tweens::AnchorPosY(cccontent_Text->node(), 0, kCentreTextSeconds);
  }
}

void GuidePromptPanel::Show(Callback callback, float delayTime) { PopIn(delayTime, std::move(callback)); }

void GuidePromptPanel::ShowGuideArrow() {
  if (currentType == Type::WorkBefor) {
    ccfinger->SetActive(true);
    EventTriggerListener::Get(*ccfinger).OnClick.Add(this, &GuidePromptPanel::OnClickFinger);
    PlayGuideFinger(*ccfingerSpine);
    clickHidePanel = false;
    bg->SetTakesHits(false);
  } else if (currentType == Type::BuildAfter) {
    ccarrow->SetActive(true);
    Tweens::AnchorPosY(*ccarrow, kArrowBounceY, kArrowBounceSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, Tween::Loop::BackAndForth);
  }
}

void GuidePromptPanel::OnClickFinger(Node& /*sender*/, const PointerEvent& /*event*/) {
  // Must be set before the prompt closes: CompleteStep reads it from Close, and without it a
  // WorkBefor prompt completes nothing.
  clickFinger = true;
  ccfinger->SetActive(false);
  Hide([] { GameManager::mainScene->OnClickWorkBtn(); }, true);
}

void GuidePromptPanel::Hide(Callback callback, bool /*isAutoDestroy*/) {
  // A newer prompt may be the open one by now.
  if (isClosing()) return;
  // Cleared here and not in Close, so that ShowPanel can open the next prompt while this one is
  // still closing.
  originPanel = nullptr;
  GameManager::mainScene->originGuidePanel = nullptr;
  PopupPanel::Hide(std::move(callback), true);
}

void GuidePromptPanel::Close() {
  // First, so that the main scene's guide check, which the base sets off, sees the next step.
  CompleteStep();
  PopupPanel::Close();
  callBack();
}

void GuidePromptPanel::CompleteStep() const {
  if (currentType == Type::BuildAfter) {
    GameManager::SetIsBuildPromptShow();
  } else if (currentType == Type::WorkAfter) {
    GameManager::SetIsWorkPromptShow();
  } else if (clickFinger) {
    // One tap completes two steps, and their order matters. From step 5 the first call moves the
    // guide to 6 and the second to 7. The other way round, the call for step 6 would be ignored at
    // step 5, and the guide would stop at 6.
    GameManager::SetIsClickWorkPromptShow();
    GameManager::SetIsClickMainSceneWorkBtn();
  }
}

}  // namespace jv
