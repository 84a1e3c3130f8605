/*
 * Runs the sale of building steps, from the choice of a row to the panel's return after the
 * building has risen. Each selection goes through OnClickBuildItem, which keeps currentBuildItem,
 * selectedKey and currentBuildTem in step and then refreshes rows and card. A sale pays first,
 * then hides the panel, lets the BuildManager raise the building and comes back through ResetShow.
 * Input is off for that whole stretch. Rows have to exist before anything is selected, so OnStart
 * makes them first.
 */
#include "game/economy/buildings/BuildPanel.h"

#include "engine/animation/Tweens.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/CustomButton.h"
#include "game/core/GameManager.h"
#include "game/core/MainScene.h"
#include "game/core/config/Tables.h"
#include "game/core/guide/GuideFinger.h"
#include "game/core/guide/GuideStep.h"
#include "game/core/ui/BackToVillage.h"
#include "game/core/ui/PressColors.h"
#include "game/economy/buildings/BuildManager.h"
#include "game/economy/buildings/BuildRules.h"
#include "game/panels/NotEnoughJadePanel.h"

namespace jv {
namespace {

constexpr float kScrollSeconds = 0.3f;

}  // namespace

BuildPanel* BuildPanel::ShowPanel(Node& parent, MainScene& scene) {
  BuildPanel* panel = Open<BuildPanel>("BuildPanel", parent);
  // The scene is set only after Open has returned, so OnCreate must not count on it; OnStart does.
  if (panel) panel->mainScene = scene;
  return panel;
}

void BuildPanel::OnCreate() {
  SlidingPanel::OnCreate();
  mCard.SetUp();
}

void BuildPanel::OnStart() {
  mainScene->SetEventSystemEnable(true);
  MakeRows();
  ccinfoUpgrade_CustomButton->onClick.Add(this, &BuildPanel::OnClickUpgrade);
  BindPressColors(*ccinfoUpgrade_CustomButton);
  ccclose_CustomButton->onClick.Add(this, &BuildPanel::OnClickCloseButton);

  Callback shown;
  // Has to be tested before OnClickBuildItem below, which sets the key. With a key the list is in
  // place before the panel slides in; without one it runs through after the arrival.
  if (selectedKey) {
    currentBuildItem = buildDic.at(*selectedKey);
    MoveComplate(false);
  } else {
    // Nothing is selected yet, so this pass marks no row and serves to find the first affordable
    // one. If there is none, Build01 is taken.
    BuildItem* affordable = RefreshBuildItems();
    currentBuildItem = affordable ? *affordable : buildDic.at(BuildKeyOf(1));
    shown = [this] { MoveComplate(true); };
  }
  Show(std::move(shown), kShowDelay);
  OnClickBuildItem(*currentBuildItem);
}

void BuildPanel::MakeRows() {
  int index = 0;
  for (const auto& row : ccContentTransform->children()) {
    ++index;
    BuildItem& item = buildDic.try_emplace(BuildKeyOf(index), *row, index).first->second;
    item.onClickItem.Add(this, &BuildPanel::OnClickBuildItem);
  }
}

void BuildPanel::Show(Callback callBack, float delayTime) {
  // Both the first arrival and the return after a sale pass through here, so the guide's finger
  // can appear at either. The caller's callback may be empty.
  auto arrived = [this, callBack = std::move(callBack)] {
    ShowGuide();
    if (callBack) callBack();
  };
  SlidingPanel::Show(std::move(arrived), delayTime);
}

void BuildPanel::ShowGuide() {
  if (GameManager::isBuildUpgrageClick() && GameManager::guideState() == kGuideUpgradeButton) {
    PlayGuideFinger(*ccfingerUpgrade);
  } else if (GameManager::isBuildCloseClick() && GameManager::guideState() == kGuideCloseButton) {
    PlayGuideFinger(*ccfingerClose);
  }
}

void BuildPanel::MoveComplate(bool scroll) {
  ScrollView& list = *ccbuildLayer_ScrollView;
  if (scroll) {
    // Jumps to the end first, so that the tween has the whole way from 1 to 0 to run.
    list.SetHorizontalNormalizedPosition(1);
    Tweens::Property<&ScrollView::horizontalNormalizedPosition, &ScrollView::SetHorizontalNormalizedPosition>(
        list, 0, kScrollSeconds)
        .SetEase(Ease::Linear);
  } else if (const auto position = ListPositionOf(selectedKey.value_or(""))) {
    list.SetHorizontalNormalizedPosition(*position);
  }
}

void BuildPanel::ChangeBuildInfoDialog(Callback callback) {
  // The callback runs in both cases. If the name is already up, it runs at once, so stars and
  // price are brought up to date without a fade.
  if (mCard.Shows(*currentBuildTem)) {
    callback();
  } else {
    mCard.FadeThrough(std::move(callback));
  }
}

BuildItem* BuildPanel::RefreshBuildItems() {
  BuildItem* firstAffordable = nullptr;
  for (auto& [key, item] : buildDic) {
    item.SetSelected(&item == currentBuildItem.get());
    item.ResetItem();
    // The map is walked in key order, so Build02 is answered before Build05 if both are
    // affordable. The mark is valid here because ResetItem has just set it.
    if (!firstAffordable && item.showsUpgradeMark()) firstAffordable = &item;
  }
  return firstAffordable;
}

// Drops the answer, so that the refresh can serve as a handler of onClose.
void BuildPanel::RefreshBuildItemNoReturn() { RefreshBuildItems(); }

void BuildPanel::OnClickBuildItem(BuildItem& item) {
  // Set before the refresh, which finds the row to highlight by comparing addresses with this one.
  currentBuildItem = item;
  selectedKey = item.key;
  currentBuildTem = &item.currentStep();
  RefreshBuildItems();
  // The selection may change again during the fade, so the card takes the one that holds by then.
  ChangeBuildInfoDialog([this] { mCard.Fill(*currentBuildTem, currentBuildItem->level()); });
}

void BuildPanel::OnClickUpgrade() {
  const int level = currentBuildItem->level();
  // While the card fades over to a full building, it still has the button of the one before.
  if (IsFullyBuilt(level)) return;

  GameManager::SetIsBuildUpgrageClick();
  ccfingerUpgrade->SetActive(false);
  if (CanBuyBuildStep(level, *currentBuildTem, GameManager::jade())) {
    BuyStep();
  } else {
    OfferHelpWithJade();
  }
  RefreshBuildItems();
}

void BuildPanel::BuyStep() {
  const BuildTemplate& step = *currentBuildTem;
  // Sent before the level goes up, so it reports the level from which the step starts.
  GameManager::Track("UEvent_Build",
                     {{"ID", step.key}, {"Level", currentBuildItem->level()}, {"Cost", step.jadeCount}});
  {
    // The batch lasts to the closing brace and takes in the price, the new level and the earned
    // happiness, so the bookkeeping of the step is complete before any animation begins.
    const Preferences::Batch oneSave;
    GameManager::ReduceJade(step.jadeCount, GameManager::CoinChangeType::Build);
    GameManager::AddBuildLevel(currentBuildItem->key);
    mainScene->ccBuildManager_BuildManager->EarnHappiness(step);
  }

  mainScene->SetEventSystemEnable(false);
  // The level is read after the rise, while the step is still the row just paid for. If Build01
  // stands at level 2, row 1002 is sold and the building is raised to level 3.
  auto raise = [this, &step, level = currentBuildItem->level()] {
    mainScene->ccBuildManager_BuildManager->Build(step.Type, level, step, [panel = Ref<BuildPanel>(this)] {
      // The panel may be gone by the time the building has settled, hence the Ref and this test.
      if (panel) panel->ResetShow();
    });
  };
  Hide(std::move(raise), false);
}

void BuildPanel::OfferHelpWithJade() {
  // The player's jade may have changed by the time that panel closes, so the upgrade marks are
  // worked out again.
  NotEnoughJadePanel::ShowPanel(*node().parent(), *this)
      .onClose.Add(this, &BuildPanel::RefreshBuildItemNoReturn);
}

void BuildPanel::ResetShow() {
  mainScene->SetEventSystemEnable(true);
  RefreshBuildItems();
  MoveComplate(false);
  Show(nullptr, kShowDelay);
  // Selecting the same row again fetches its next step; until then currentBuildTem still points at
  // the one just sold.
  OnClickBuildItem(*currentBuildItem);
}

void BuildPanel::OnClickCloseButton() {
  GameManager::SetIsBuildCloseClick();
  ccfingerClose->SetActive(false);
  selectedKey.reset();
  CloseToVillage(*this);
}

}  // namespace jv
