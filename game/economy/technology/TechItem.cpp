/*
 * Draws one node of the technology tree and keeps its state in step with the level of its branch.
 * The constructor gives it the locked look, with both overlays transparent, and ResetItem fades
 * them in as the level reaches the node. A click gives sound and motion here, then goes out
 * through onClickItem, whose listener decides what to open.
 */
#include "game/economy/technology/TechItem.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/ui/EventTriggerListener.h"
#include "framework/ui/UGUIAtlas.h"
#include "framework/util/GPFUtils.h"
#include "framework/util/KwUtils.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"

namespace jv {
namespace {

constexpr const char* kClickSound = "2004";
constexpr float kFadeSeconds = 0.15f;
constexpr float kBounceSeconds = 0.3f;
constexpr float kFrameMargin = 40;

void SetTechSprite(Image& image, const std::string& name) {
  image.SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::Tech, name));
}

}  // namespace

// Members are initialised in the order of their declaration, so the row is looked up by the member
// key, which is already filled; rowKey has been moved from by then.
TechItem::TechItem(Node& node, std::string rowKey, std::string branch, int position)
    : gameObject(node),
      index(position),
      key(std::move(rowKey)),
      type(std::move(branch)),
      techTem(TechnologyTemplate::Require(key)),
      mBg(KwUtils::FindComponent<Image>(node, "bg")),
      mSelectableImage(KwUtils::FindComponent<Image>(node, "selectable")),
      mSelectedImage(KwUtils::FindComponent<Image>(node, "selected")),
      mLine(KwUtils::FindComponent<Image>(node, "line")) {
  mBg->SetColor(kWhite);
  SetTechSprite(*mBg, techTem.Icon + "a");
  mBg->SetNativeSize();

  SetTechSprite(*mSelectedImage, techTem.Icon);
  mSelectedImage->SetColor(kWhite.WithAlpha(0));

  mSelectableImage->SetColor(kWhite.WithAlpha(0));
  // Needs the native size set above, since the frame is measured from the background.
  mSelectableImage->transform().sizeDelta = mBg->transform().sizeDelta + kFrameMargin;

  SetTechSprite(*mLine, "skill_line2");
  EventTriggerListener::Get(node).onClick.Add(this, &TechItem::OnClickItem);
}

void TechItem::ResetItem() {
  const int level = GameManager::GetTechTypeLevel(type);
  // At level 2, positions 0 and 1 are studied, 2 is next and 3 onwards are locked.
  selected = index < level;
  selectable = index == level;
  // A locked node keeps the look from the constructor. Nothing here would restore that look if a
  // level went down.
  if (!selected && !selectable) return;

  SetTechSprite(*mLine, "skill_line1");
  // Also fades the frame out when a node goes from next to studied.
  Tweens::Fade(*mSelectableImage, selectable ? 1 : 0, kFadeSeconds);
  if (selected) Tweens::Fade(*mSelectedImage, 1, kFadeSeconds);
}

void TechItem::OnClickItem() {
  SampleSound2D::PlayEffect(kClickSound);
  for (const Ref<Image>& image : {mBg, mSelectedImage, mSelectableImage}) {
    // A bounce ends near its base scale, not on it, so bouncing about the present scale would drift.
    GPFUtils::QEffect(image->node(), 1, kBounceSeconds, nullptr, 0);
  }
  onClickItem(*this);
}

}  // namespace jv
