/*
 * Runs the slot-machine panel, where one spin is a chain of callbacks. StartTheLuckyDraw draws the
 * faces, takes one food and turns the reels; LuckyDrawFinish plays the lights; ShowLuckyDrawResult
 * pays; OnSpinDone closes the spin and, while the button is in auto-spin, starts the next.
 * isRunning is set from the payment to OnSpinDone and keeps a second spin from starting in
 * between. Food that is won or bought goes through OwedFood, whereas jade is credited before its
 * animation starts.
 */
#include "game/economy/labour/WorkPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"
#include "game/core/GameManager.h"
#include "game/core/MainScene.h"
#include "game/core/OwedReward.h"
#include "game/core/RewardInFlight.h"
#include "game/core/config/Tables.h"
#include "game/core/guide/GuideFinger.h"
#include "game/core/guide/GuidePromptPanel.h"
#include "game/core/guide/GuideStep.h"
#include "game/core/ui/BackToVillage.h"
#include "game/economy/labour/FaceNames.h"
#include "game/economy/labour/FoodBar.h"
#include "game/economy/labour/ResultLine.h"
#include "game/economy/labour/SlotMachine.h"
#include "game/economy/labour/SpinLog.h"
#include "game/economy/labour/StartButton.h"
#include "game/economy/labour/WinAnimations.h"
#include "game/panels/NotEnoughPanel.h"

namespace jv {
namespace {

const ComponentType<WorkPanel> kType("WorkPanel");

void SetInput(bool on) { GameManager::mainScene->SetEventSystemEnable(on); }

// Food in flight is owed by the save, and may outlive the bar that it was meant for.
Callback OwedFood(Ref<FoodBar> bar, int count, bool judgeCountDown) {
  // The bar is looked up when the food lands, not now. If it has gone by then, the food goes
  // straight to the GameManager, so closing the panel does not lose it.
  return OwedReward::Owe(OwedReward::Resource::Food, count, [bar, count, judgeCountDown] {
    if (!bar) return GameManager::AddFoodCount(count);
    if (judgeCountDown) return bar->AddAndJudge(count, false);
    bar->AddFoodCountRefreshBar(count, false);
  });
}

// Reports the amount after the happiness bonus, as the caller has already applied it. A triple
// that pays nothing, such as three bows, is still reported, with an income of 0.
void UEventLabor(const Payout& payout) {
  if (payout.result == LuckyDrawSymbol::none) return;
  GameManager::Track("UEvent_Labor", {{"ID", NamesOf(payout.result).analyticsId}, {"Income", payout.amount}});
}

}  // namespace

WorkPanel* WorkPanel::ShowPanel(Node& parent, const Callback& /*closeCallback*/) {
  return Open<WorkPanel>("WorkPanel", parent);
}

// Random::Range leaves out its upper end, hence n + 1.
int WorkPanel::rand(int n) { return Random::Range(1, n + 1); }

void WorkPanel::OnCreate() {
  SlidingPanel::OnCreate();
  AtTextLocalization(node());
  ccstartBtn_StartButton->onPress.Add(this, &WorkPanel::OnStartPressed);
  ccstartBtn_StartButton->onHeld.Add(this, &WorkPanel::StartTheLuckyDraw);
  cccloseBtn_CustomButton->onClick.Add(this, &WorkPanel::OnClickCloseBtn);

  const int happiness = GameManager::happiness();
  mBonus = GetHappinessLevelAddRate(happiness);
  ccresultHappiness_Text->SetText(GameManager::GetText("@10006", mBonus.percent()));
  Log::Info("<color=yellow>当前幸福度：{0}，加成值：{1}</color>", happiness, mBonus.weight);

  Show({}, kShowDelay);
}

void WorkPanel::Show(Callback callBack, float delayTime) {
  // The caller's callback may be empty, as it is when OnCreate shows the panel. The guide comes
  // after it.
  const auto arrived = [this, callBack = std::move(callBack)] {
    if (callBack) callBack();
    ShowGuideStep();
  };
  SlidingPanel::Show(arrived, delayTime);
}

void WorkPanel::Hide(Callback callback, bool isAutoDestroy) {
  ccstartBtn_StartButton->EndAutoSpin();
  ccLuckyDraw_SlotMachine->Abandon();
  // OnSpinDone normally clears this, but an abandoned spin cannot be relied on to get there.
  isRunning = false;
  SlidingPanel::Hide(std::move(callback), isAutoDestroy);
}

void WorkPanel::OnClickCloseBtn() { CloseToVillage(*this); }

void WorkPanel::ShowGuideStep() {
  if (GameManager::guideState() == kGuideStartButton) ShowFinger();
  if (GameManager::guideState() != kGuideWorkAfterPrompt) return;
  // In this state the finger waits for the prompt to call back, so the two do not compete.
  GuidePromptPanel::ShowPanel(*node().parent(), this, [this] { ShowFinger(); });
}

void WorkPanel::ShowFinger() { PlayGuideFinger(*ccfingerWork); }

void WorkPanel::OnStartPressed() {
  GameManager::SetIsClickWorkBtnShow();
  ccfingerWork->SetActive(false);
  StartTheLuckyDraw();
}

void WorkPanel::StartTheLuckyDraw() {
  if (isRunning || isClosing()) return;
  // Food is checked before the bar's own flag, so an empty stock leads to the offer even while the
  // bar keeps the button disabled.
  if (GameManager::GetFoodCount() < 1) return OfferFood();
  if (!ccfoolBar_FoodBar->startBtnEnable()) return;

  SlotMachine& machine = *ccLuckyDraw_SlotMachine;
  machine.PlayLightSpine(false);
  {
    // The counters move with the food that pays for the draw, or not at all.
    const Preferences::Batch oneSave;
    machine.Draw();
    ccfoolBar_FoodBar->AddAndJudge(-1, false);
  }
  // Set before the reels are told to turn, so that it can't overwrite the reset in OnSpinDone,
  // however soon the callback comes.
  isRunning = true;
  machine.ControlLuckyDraw([this] { LuckyDrawFinish(); });
}

void WorkPanel::LuckyDrawFinish() {
  // Input stays off until OnSpinDone, so each path out of ShowLuckyDrawResult has to end there.
  SetInput(false);
  ccLuckyDraw_SlotMachine->PlayLightSpine(true, [this] { ShowLuckyDrawResult(); });
  ccfoolBar_FoodBar->JudgeIsNeedCountDown();
}

void WorkPanel::ShowLuckyDrawResult() {
  const Faces faces = ccLuckyDraw_SlotMachine->faces();
  Payout payout = PayoutFor(faces, *GameManager::config);
  LogResult(faces, payout);
  // Only jade gets the bonus; a food win keeps the amount from the table. With a weight of 5000, a
  // payout of 30 jade becomes 45. LogResult has already run, so it gets the 30.
  if (payout.paysJade()) {
    payout.amount = mBonus.AppliedTo(payout.amount);
    GameManager::AddJade(payout.amount, GameManager::CoinChangeType::Labor);
  }
  UEventLabor(payout);
  ccresultShow_ResultLine->ShowResultUI(true, payout);

  const Callback shown = [this] {
    ccresultShow_ResultLine->ShowResultUI(false);
    OnSpinDone();
  };
  if (payout.paysJade()) {
    PlayJadeBurst(node(), payout.animation, shown);
  } else if (payout.paysFood()) {
    PlayFoodFly(node(), ccfoolBar_FoodBar->node(), OwedFood(*ccfoolBar_FoodBar, payout.amount, true), shown);
  } else {
    // With no animation to wait for, the spin ends inside this call, and in auto-spin the next one
    // may already be running when it returns.
    OnSpinDone();
  }
  // After a food win the stock can still be 0 here, because the food is in the air. The button
  // then looks manual until OnSpinDone finds the food and resumes the run.
  if (GameManager::GetFoodCount() <= 0) ccstartBtn_StartButton->ShowManualLook();
}

void WorkPanel::OnSpinDone() {
  SetInput(true);
  // Must be cleared before the restart below, which StartTheLuckyDraw would otherwise refuse.
  isRunning = false;
  StartButton& button = *ccstartBtn_StartButton;
  if (!button.continueMove()) return;

  // The food check ends an auto-spin quietly instead of opening the sale popup. StartTheLuckyDraw
  // may still refuse for other reasons, so isRunning is read afterwards to learn whether a spin
  // began.
  if (GameManager::GetFoodCount() > 0) StartTheLuckyDraw();
  if (isRunning) {
    // Food that came back during the payout keeps going a run whose end the button had already shown.
    button.ShowAutoLook();
  } else {
    button.EndAutoSpin();
  }
}

void WorkPanel::OfferFood() {
  NotEnoughPanel::ShowPanel(*node().parent(), NotEnoughPanel::PanelType::Food, this)
      .pruchaseCallback.Add(this, &WorkPanel::PurchaseFoodCallBack);
}

void WorkPanel::PurchaseFoodCallBack(bool success, NotEnoughPanel& popup) {
  if (!success) return;
  const int count = StoreTemplate::Require("food01").Count;
  // The food is owed before the popup starts to close, and is handed over by the callback of its
  // closing.
  popup.Hide(RewardInFlight::Carry(popup.node(), OwedFood(*ccfoolBar_FoodBar, count, false)), true);
}

}  // namespace jv
