/*
 * Fills in a spin's icon and amount and fades the group that holds them.
 */
#include "game/economy/labour/ResultLine.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UGUIAtlas.h"
#include "game/economy/labour/FaceNames.h"

namespace jv {
namespace {

const ComponentType<ResultLine> kType("ResultLine");

constexpr float kFadeTime = 0.2f;

}  // namespace

void ResultLine::ShowResultUI(bool isShow, const Payout& payout) {
  // Hiding leaves the old result in place, so it stays readable while it fades out.
  if (isShow) {
    if (payout.result == LuckyDrawSymbol::none) return;
    ccresultIcon_Image->SetSprite(
        UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::game, NamesOf(payout.result).icon));
    ccresultIcon_Image->SetNativeSize();
    ccresultCount_Text->SetText(std::to_string(payout.amount));
  }
  CanvasGroup& group = node().RequireComponent<CanvasGroup>();
  // A fade still running would go on pulling the alpha its own way.
  Tweens::Kill(group);
  Tweens::Fade(group, isShow ? 1 : 0, kFadeTime);
}

}  // namespace jv
