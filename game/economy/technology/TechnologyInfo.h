#pragma once

#include "engine/scene/Child.h"
#include "framework/ui/PopupPanel.h"

namespace jv {

class CustomButton;
class TechItem;
class TechnologyPanel;
class Text;

// The popup of one technology, where the next one of a branch is studied. For a studied one it has no price
// and no study button. It fills itself in OnStart, since ShowPanel gives it the node only after OnCreate.
class TechnologyInfo : public PopupPanel {
 public:
  // `onHide` ends with the tree.
  static TechnologyInfo& ShowPanel(Node& parent, TechItem& item, Callback onHide, TechnologyPanel& tree);

  void OnCreate() override;
  void OnStart() override;

  Ref<TechItem> techItem;
  Ref<TechnologyPanel> techPanel;
  // Raised once the close button or a study has closed the popup.
  Event<> onHideCall;

 private:
  void OnClickStudy();
  void OnClickCloseButton();
  void GiveWayToShortage();

  Child<Text> ccname_Text{this, "name"};
  Child<Image> ccIcon_Image{this, "Icon"};
  Child<Text> ccinfo_Text{this, "info"};
  Child<Text> cchappiness_Text{this, "happiness"};
  Child<> ccjade{this, "jade"};
  Child<Text> ccjadeCount_Text{this, "jadeCount"};
  Child<Image> ccstudy_Image{this, "study"};
  Child<CustomButton> ccstudy_CustomButton{this, "study"};
  Child<CustomButton> ccclose_CustomButton{this, "close"};
};

}  // namespace jv
