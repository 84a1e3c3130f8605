#pragma once

#include "game/core/ui/SlidingPanel.h"
#include "game/economy/labour/rules/HappinessBonus.h"

namespace jv {

class CustomButton;
class FoodBar;
class NotEnoughPanel;
class ResultLine;
class SlotMachine;
class StartButton;
class Text;

// The labour panel, where food is spent on the slot machine for jade. It leads each spin through its steps:
// draw, spend, turn, lights, payout. The components on its nodes do the work of each. All input is off from
// the landing of the reels to the end of the payout.
class WorkPanel : public SlidingPanel {
 public:
  // Opens nothing and answers none while a sliding panel is open. The callback is never used.
  static WorkPanel* ShowPanel(Node& parent, const Callback& closeCallback = {});

  WorkPanel() : SlidingPanel("Contain", "closeBtn") {}

  void OnCreate() override;
  void Show(Callback callBack, float delayTime) override;
  // Ends auto-spin, and abandons a spin that is under way: its food stays spent and it pays nothing.
  void Hide(Callback callback, bool isAutoDestroy) override;

  // Starts a spin unless one is under way. Without food it offers some for sale instead.
  void StartTheLuckyDraw();

  // From 1 to n.
  static int rand(int n);

 private:
  void OnClickCloseBtn();
  void OnStartPressed();
  void ShowGuideStep();
  void ShowFinger();

  void LuckyDrawFinish();
  void ShowLuckyDrawResult();
  void OnSpinDone();

  void OfferFood();
  void PurchaseFoodCallBack(bool success, NotEnoughPanel& popup);

  // Fixed for the life of the panel.
  HappinessBonus mBonus;
  bool isRunning = false;

  Child<SlotMachine> ccLuckyDraw_SlotMachine{this, "LuckyDraw"};
  Child<StartButton> ccstartBtn_StartButton{this, "startBtn"};
  Child<FoodBar> ccfoolBar_FoodBar{this, "foolBar"};
  Child<ResultLine> ccresultShow_ResultLine{this, "resultShow"};
  Child<Text> ccresultHappiness_Text{this, "resultHappiness"};
  Child<> ccfingerWork{this, "fingerWork"};
  Child<CustomButton> cccloseBtn_CustomButton{this, "closeBtn"};
};

}  // namespace jv
