#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/core/ui/SlidingPanel.h"
#include "game/economy/buildings/BuildCard.h"
#include "game/economy/buildings/BuildItem.h"

namespace jv {

class CustomButton;
class MainScene;

// Sells the steps of the six buildings: a list to choose from, and a card for the chosen one. After a sale it
// slides out of the way while the building rises in the village, and then comes back. It makes its rows and
// begins to slide in at its start.
class BuildPanel : public SlidingPanel {
 public:
  // The building to select at the next start; without one, the first whose step is affordable. Every
  // selection sets it and only the close button clears it, so a player who leaves to earn jade comes back to
  // the same card.
  static inline std::optional<std::string> selectedKey;

  // None while another sliding panel is open.
  static BuildPanel* ShowPanel(Node& parent, MainScene& scene);

  void OnCreate() override;
  void OnStart() override;
  void Show(Callback callBack, float delayTime) override;

 private:
  void MakeRows();
  void ShowGuide();
  // With `scroll`, runs the list through from its end to its beginning; without, jumps to the selected
  // building.
  void MoveComplate(bool scroll);
  void ChangeBuildInfoDialog(Callback callback);
  // Answers the first row whose step is affordable, if there is one.
  BuildItem* RefreshBuildItems();
  void RefreshBuildItemNoReturn();

  void OnClickBuildItem(BuildItem& item);
  void OnClickUpgrade();
  void OnClickCloseButton();
  void BuyStep();
  void OfferHelpWithJade();
  // Comes back when the building has settled.
  void ResetShow();

  // The order of the keys is that of the list.
  std::map<std::string, BuildItem> buildDic;
  const BuildTemplate* currentBuildTem = nullptr;
  Ref<BuildItem> currentBuildItem;
  Ref<MainScene> mainScene;
  BuildCard mCard{*this};

  Child<> ccContentTransform{this, "Content"};
  Child<ScrollView> ccbuildLayer_ScrollView{this, "buildLayer"};
  Child<CustomButton> ccinfoUpgrade_CustomButton{this, "infoUpgrade"};
  Child<CustomButton> ccclose_CustomButton{this, "close"};
  Child<> ccfingerUpgrade{this, "fingerUpgrade"};
  Child<> ccfingerClose{this, "fingerClose"};
};

}  // namespace jv
