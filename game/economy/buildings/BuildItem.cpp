/*
 * Ties one list row to one building: the row's position gives its key and its range of table rows,
 * and the stored level decides what the row displays. The class keeps no copy of the level, so
 * currentStep follows a sale by itself, while the label and the mark change only when ResetItem is
 * called. Pointer events either raise onClickItem or go on to the enclosing scroll view.
 */
#include "game/economy/buildings/BuildItem.h"

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/ui/EventTriggerListener.h"
#include "framework/ui/UGUIAtlas.h"
#include "framework/util/KwUtils.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "game/economy/buildings/BuildRules.h"

namespace jv {
namespace {

// Spaces the table keys of the buildings: building 3 at level 2 has the row 3 * 1000 + 2 = 3002.
// ShownStageSprites counts with the same factor, so the two have to agree.
constexpr int kRowKeysPerBuilding = 1000;

}  // namespace

// Members are initialised in the order of their declaration, so index has to stay declared ahead
// of key and typeCardinal, which are computed from it.
BuildItem::BuildItem(Node& row, int listIndex)
    : gameObject(row),
      index(listIndex),
      key(BuildKeyOf(index)),
      typeCardinal(index * kRowKeysPerBuilding),
      mItemBg(KwUtils::FindComponent<Image>(row, "itemBg")),
      mIcon(KwUtils::FindComponent<Image>(row, "icon")),
      mLevelTex(KwUtils::FindComponent<Text>(row, "level")),
      mSelected(KwUtils::FindGameObjectByName(row, "seleted")),
      mUpgrade(KwUtils::FindComponent<Image>(row, "canUpgrade")),
      scrollRect(GameManager::FindInParents<ScrollView>(&row)) {
  row.name = key;
  mIcon->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::Build, currentStep().Icon));
  mIcon->transform().SetSize(IconSizeOf(currentStep()));
  GameManager::SetTextSizeByEnglish(*mLevelTex, 22);
  BindPointer();
}

// The row's listener takes its drags away from the scroll view, so they are passed on.
void BuildItem::BindPointer() {
  EventTriggerListener& listener = EventTriggerListener::Get(gameObject);
  listener.onClick.Add(this, [this] {
    // A click that arrives between the beginning and the end of a drag is dropped, so that
    // scrolling does not also select the row.
    if (canClick) onClickItem(*this);
  });
  listener.OnInitializePotentialDragging.Add(
      this, [this](Node&, const PointerEvent& event) { scrollRect->OnInitializePotentialDrag(event); });
  listener.OnBeginDragging.Add(this, [this](Node&, const PointerEvent& event) {
    scrollRect->OnBeginDrag(event);
    canClick = false;
  });
  listener.OnDragging.Add(this, [this](Node&, const PointerEvent& event) { scrollRect->OnDrag(event); });
  listener.OnEndDragging.Add(this, [this](Node&, const PointerEvent& event) {
    scrollRect->OnEndDrag(event);
    canClick = true;
  });
}

void BuildItem::ResetItem() {
  const BuildTemplate& step = currentStep();
  const std::string standing =
      IsFullyBuilt(level()) ? GameManager::GetText("@7014") : GameManager::GetText("@7013", level());
  mLevelTex->SetText(step.Name + "(" + standing + ")");
  // The node's active state is the only record of the result. showsUpgradeMark reads it back, so
  // its answer is as old as the last ResetItem.
  mUpgrade->node().SetActive(CanBuyBuildStep(level(), step, GameManager::jade()));
}

bool BuildItem::showsUpgradeMark() const { return mUpgrade->node().activeSelf(); }

void BuildItem::SetSelected(bool value) {
  selected = value;
  mSelected->SetActive(value);
}

int BuildItem::level() const { return GameManager::GetBuildLevel(key); }

void BuildItem::SetLevel(int value) {
  // A value above the full level is cut to it: 7 is stored as 6.
  Preferences::SetInt(key, std::min(value, GameManager::kFullBuildLevel));
}

// A full building keeps its last row: for building 3, level 6 gives 3005, just as level 5 does.
int BuildItem::currentBuildKey() const { return typeCardinal + BuildStepAt(level()); }

const BuildTemplate& BuildItem::currentStep() const { return BuildTemplate::Require(currentBuildKey()); }

}  // namespace jv
