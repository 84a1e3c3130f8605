/*
 * Keeps the jade, happiness and food counts of a panel's strip up to date and fades the strip in
 * or out. All three texts are updated whichever of happiness and food is showing, so ShowFoodUI
 * only has to switch nodes.
 */
#include "game/core/TokenUI.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace jv {
namespace {

constexpr float kFadeSeconds = 0.5f;

const ComponentType<TokenUI> kType("TokenUI");

}  // namespace

void TokenUI::OnCreate() {
  GameManager::onJadeChanged.Add(this, &TokenUI::OnJadeChanged);
  GameManager::onHappinessChanged.Add(this, &TokenUI::OnHappinessChanged);
  GameManager::onFoodChanged.Add(this, &TokenUI::OnFoodChanged);
  // Fills in the current counts, since the events only tell of later changes.
  OnJadeChanged(GameManager::jade());
  OnHappinessChanged(GameManager::happiness());
  OnFoodChanged(GameManager::GetFoodCount());
}

void TokenUI::ShowOrHide(bool isShow, bool isFood) {
  auto& group = node().RequireComponent<CanvasGroup>();
  Tweens::Kill(group);
  // The swap happens at once, before the fade starts, so a strip that fades in shows food from its
  // first frame. Passing false does not bring happiness back.
  if (isFood) ShowFoodUI();
  Tweens::Fade(group, isShow ? 1 : 0, kFadeSeconds);
}

void TokenUI::ShowFoodUI() {
  ccFood->SetActive(true);
  cchappiness->SetActive(false);
}

void TokenUI::OnJadeChanged(int count) { ccjadeCount_Text->SetText(GameManager::KM(count)); }

void TokenUI::OnHappinessChanged(int count) { cchappinessCount_Text->SetText(GameManager::KM(count)); }

void TokenUI::OnFoodChanged(int count) { ccfoodCount_Text->SetText(GameManager::KM(count)); }

}  // namespace jv
