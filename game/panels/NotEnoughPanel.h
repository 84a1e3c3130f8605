#pragma once

#include "engine/scene/Child.h"
#include "framework/ui/PopupPanel.h"

namespace jv {

class CustomButton;
class Text;
class WorkPanel;

// The popup that offers the smallest pack of a resource that has run short. It fills and shows itself before
// its first frame, and never closes because of an answer.
class NotEnoughPanel : public PopupPanel {
 public:
  enum class PanelType { Jade, Food };

  static NotEnoughPanel& ShowPanel(Node& parent, PanelType type, Ref<WorkPanel> workPanel);

  void OnCreate() override;
  void OnStart() override;

  // Raised for every answer, with its success. Bought jade has been credited by then; bought food is for the
  // subscriber to credit. If the answer finds the popup gone or without a subscriber, bought food is credited
  // here.
  Event<bool, NotEnoughPanel&> pruchaseCallback;

 private:
  void RefreshTypeUI();
  void OnClickBuy();
  void OnClickClose() { Hide(nullptr, true); }

  Ref<WorkPanel> workPanle;
  PanelType currentType = PanelType::Jade;

  Child<Text> cctitle_Text{this, "title"};
  Child<Image> ccjadeIcon_Image{this, "jadeIcon"};
  Child<Text> ccjadeCount_Text{this, "jadeCount"};
  Child<Text> ccprice_Text{this, "price"};
  Child<CustomButton> ccbuy_CustomButton{this, "buy"};
  Child<CustomButton> ccclose_CustomButton{this, "close"};
};

}  // namespace jv
