/*
 * Puts one building step on the card and hides the change of content behind a fade. SetUp runs
 * once, before the first Fill. After that the panel asks Shows whether a step is already up, and
 * either has Fill run at once or hands it to FadeThrough, which runs it between two fades.
 */
#include "game/economy/buildings/BuildCard.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/UGUIAtlas.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "game/economy/buildings/BuildRules.h"

namespace jv {
namespace {

constexpr float kFadeSeconds = 0.15f;

SpritePtr BuildSprite(const std::string& name) {
  return UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::Build, name);
}

}  // namespace

void BuildCard::SetUp() {
  ccfullLevel->SetActive(false);
  ccfullLevelTex_Text->SetText(GameManager::GetText("@7014"));
  GameManager::SetTextSizeByEnglish(*ccfullLevelTex_Text, 66);
  GameManager::SetTextSizeByEnglish(*ccinformation_Text, 23);
  GameManager::SetTextSizeByEnglish(*ccinfoUpgradeTex_Text, 42);
}

// Compares names alone, with the text now on the card. During a fade-out that is still the old
// step's name, because the refill waits for its end.
bool BuildCard::Shows(const BuildTemplate& step) const { return ccinfoName_Text->text() == step.Name; }

void BuildCard::Fill(const BuildTemplate& step, int level) {
  ccinfoName_Text->SetText(step.Name);
  ccinfoIcon_Image->SetSprite(BuildSprite(step.Icon));
  ccinfoIcon_Image->SetNativeSize();
  ccbuildBg_RawImage->texture = Resources::Load<Texture>("UI/" + step.BgImage);
  ccinfoHappiness_Text->SetText(GameManager::GetText("@6001") + "+" + GameManager::KM(step.happiness));
  LightStars(level);
  ccinformation_Text->SetText(UnescapeText(step.Info));
  ccinfoJadeTex_Text->SetText(GameManager::KM(step.jadeCount));
  ccinfoUpgradeTex_Text->SetText(
      GameManager::GetText(level == GameManager::kUnbuiltLevel ? "@7015" : "@7016"));

  // A full building has no next step, so its last row stays on the card without price and button.
  const bool full = IsFullyBuilt(level);
  ccinfoUpgrade->SetActive(!full);
  ccinfoJade->SetActive(!full);
  ccfullLevel->SetActive(full);
}

void BuildCard::LightStars(int count) {
  for (const auto& star : ccinfoStarTransform->children()) {
    // The count drops with each star: 3 lights the first three children and leaves the rest unlit.
    star->RequireComponent<Image>().SetSprite(BuildSprite(count-- > 0 ? "build_star" : "build_star1"));
  }
}

void BuildCard::FadeThrough(Callback refill) {
  CanvasGroup& group = *ccinfoDialog_CanvasGroup;
  // An earlier fade has to go first, or two tweens would drive the same alpha.
  Tweens::Kill(group);
  Tweens::Fade(group, 0, kFadeSeconds)
      .SetEase(Ease::Linear)
      .SetOwner(mPanel)
      .OnComplete([&group, refill = std::move(refill)] {
        refill();
        Tweens::Fade(group, 1, kFadeSeconds).SetEase(Ease::Linear);
      });
}

}  // namespace jv
