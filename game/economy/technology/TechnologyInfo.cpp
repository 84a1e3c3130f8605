/*
 * Shows one technology and lets the player study it for jade. ShowPanel hands over the node and
 * the tree, OnStart fills in the texts from the table row, and OnClickStudy either buys or gives
 * way to the shortage popup. A study and the close button share one way out, which raises
 * onHideCall so that the tree can redraw.
 */
#include "game/economy/technology/TechnologyInfo.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UGUIAtlas.h"
#include "game/core/GameManager.h"
#include "game/core/OwedReward.h"
#include "game/core/config/Tables.h"
#include "game/core/ui/PressColors.h"
#include "game/economy/technology/TechnologyPanel.h"
#include "game/panels/NotEnoughJadePanel.h"

namespace jv {
namespace {

constexpr const char* kStudySound = "2002";
constexpr const char* kShortageSound = "2004";
constexpr int kEnglishInfoSize = 24;
constexpr int kEnglishNameSize = 44;

}  // namespace

TechnologyInfo& TechnologyInfo::ShowPanel(Node& parent, TechItem& item, Callback onHide,
                                          TechnologyPanel& tree) {
  auto& popup = Create<TechnologyInfo>("TechnologyInfo", parent);
  popup.techItem = item;
  popup.techPanel = tree;
  popup.onHideCall.Add(tree, std::move(onHide));
  return popup;
}

void TechnologyInfo::OnCreate() {
  PopupPanel::OnCreate();
  AtTextLocalization(node());
}

void TechnologyInfo::OnStart() {
  const TechnologyTemplate& row = techItem->techTem;
  ccname_Text->SetText(row.Name);
  ccIcon_Image->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::Tech, row.Image));
  ccIcon_Image->SetNativeSize();
  ccinfo_Text->SetText(UnescapeText(row.Info));
  cchappiness_Text->SetText(
      fmt::format("{0} +{1}", GameManager::GetText("@6001"), GameManager::KM(row.happiness)));
  ccjadeCount_Text->SetText(GameManager::KM(row.jadeCount));
  GameManager::SetTextSizeByEnglish(*ccinfo_Text, kEnglishInfoSize);
  GameManager::SetTextSizeByEnglish(*ccname_Text, kEnglishNameSize);

  ccstudy_CustomButton->onClick.Add(this, &TechnologyInfo::OnClickStudy);
  // OnClickStudy leads to a sound of its own in either case, for a study or for a shortage.
  ccstudy_CustomButton->NeedClickUpSound = false;
  BindPressColors(*ccstudy_CustomButton);
  ccclose_CustomButton->onClick.Add(this, &TechnologyInfo::OnClickCloseButton);

  if (techItem->selected) {
    // The image and the button are on the same node, "study", so this removes both.
    ccstudy_Image->node().SetActive(false);
    ccjade->SetActive(false);
  }
  Show(nullptr, kShowDelay);
}

void TechnologyInfo::OnClickStudy() {
  const TechnologyTemplate& row = techItem->techTem;
  // Jade equal to the price is enough.
  if (GameManager::jade() < row.jadeCount) {
    GiveWayToShortage();
    return;
  }
  // Stops a second tap while the popup closes, which would raise the level and charge the price
  // again.
  ccstudy_Image->SetTakesHits(false);
  SampleSound2D::PlayEffect(kStudySound);
  techItem->selected = true;
  {
    const Preferences::Batch oneSave;
    // The level rises before the jade falls, because the tree redraws from the level when jade
    // changes and would otherwise show this node as still unstudied.
    GameManager::AddTechTypeLevel(techItem->type);
    GameManager::ReduceJade(row.jadeCount, GameManager::CoinChangeType::Science);
    // The happiness is owed within the same batch as the price, so it does not depend on the
    // flight reaching its end.
    GameManager::FlyHappinessFrom(node(), OwedReward::Owe(OwedReward::Resource::Happiness, row.happiness));
  }
  OnClickCloseButton();
  GameManager::Track("UEvent_Science", {{"ID", row.key}, {"Cost", row.jadeCount}});
}

void TechnologyInfo::OnClickCloseButton() {
  Hide([this] { onHideCall(); }, true);
}

void TechnologyInfo::GiveWayToShortage() {
  // Runs once this popup is hidden, so the two are not up together. onHideCall is not raised on
  // this path, as nothing was studied.
  const auto openShortage = [this] {
    SampleSound2D::PlayEffect(kShortageSound);
    NotEnoughJadePanel::ShowPanel(*node().parent(), *techPanel);
  };
  Hide(openShortage, true);
}

}  // namespace jv
