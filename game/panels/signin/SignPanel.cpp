/*
 * Shows one page of sign-in rows and pays the next row. The number of past claims is also the
 * index of that row, and the page, the marks and the buttons all follow from it. ResetPage
 * rebuilds them from the stored count and the clock; the countdown calls it again at zero, and so
 * does a claim that is no longer due. A paid claim closes the popup instead of refreshing it.
 */
#include "game/panels/signin/SignPanel.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/ui/CustomButton.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "game/core/ui/PressColors.h"
#include "game/panels/signin/SigninRules.h"

namespace jv {
namespace {

constexpr int kPageSize = 7;
constexpr const char* kClaimSound = "2002";
constexpr const char* kCountdown = "OnTickBySecond";

}  // namespace

SignPanel& SignPanel::ShowPanel(Node& parent) {
  // A popup that is already closing counts as gone, so a new one is created and takes its place in
  // sOpen.
  if (!sOpen || sOpen->isClosing()) sOpen = Create<SignPanel>("SignPanel", parent);
  return *sOpen;
}

void SignPanel::OnCreate() {
  PopupPanel::OnCreate();
  ccpanelTitle_Text->SetText(GameManager::GetText("@5001"));
  ccgetTex_Text->SetText(GameManager::GetText("@5009"));
  ccremainingTimeTex_Text->SetText(GameManager::GetText("@5010"));
  cccompletedTex_Text->SetText(GameManager::GetText("@5011"));
  BindButtons();
  for (int day = 1; day <= kPageSize; ++day) {
    // The slots are looked up as "item01" to "item07", so the node names need the leading zero.
    const std::string slot = fmt::format("item{:02}", day);
    itemList.emplace_back(*Child<>(this, slot.c_str()));
  }
  mSigninTemList = SigninTemplate::Lis();
  ResetPage();
  Show(nullptr, kShowDelay);
}

void SignPanel::BindButtons() {
  ccget_CustomButton->onClick.Add(this, &SignPanel::OnClickGet);
  ccclose_CustomButton->onClick.Add(this, &SignPanel::OnClikClose);
  BindPressColors(*ccget_CustomButton);
  // This button carries two texts, and each needs its own binding to follow the press.
  BindPressColors(*ccremainingTime_CustomButton, *ccremainingTimeTex_Text);
  BindPressColors(*ccremainingTime_CustomButton, *ccremainingTimeCount_Text);
  BindPressColors(*cccompleted_CustomButton);
}

void SignPanel::ResetPage() {
  // Stops a countdown that may be running before the state is worked out again, so there are never
  // two at once.
  CancelInvoke(kCountdown);
  const int claims = GameManager::signinTimes();
  ResetItems(claims);
  const bool completed = claims >= std::ssize(mSigninTemList);
  const bool due = IsSigninDue();
  // Just one of the three states holds: a claim is not due once the rows are used up, and waiting
  // covers what is left.
  const bool waiting = !completed && !due;
  cccompleted_CustomButton->node().SetActive(completed);
  ccget_CustomButton->node().SetActive(due);
  ccremainingTime_CustomButton->node().SetActive(waiting);
  if (waiting) InvokeRepeating(kCountdown, 0, 1, [this] { OnTickBySecond(); });
}

void SignPanel::ResetItems(int claims) {
  const int rowCount = static_cast<int>(mSigninTemList.size());
  // With 9 claims and 14 rows the page starts at row 7: rows 7 and 8 are shown as claimed, row 9
  // is marked as next, and rows 10 to 13 stay plain.
  int row = FirstRowOfPage(claims, rowCount, kPageSize);
  for (SignItem& item : itemList) {
    item.gameObject->SetActive(row < rowCount);
    if (row < rowCount) {
      if (row == claims) item.MarkAsNext();
      item.Getted(row < claims);
      item.ShowRewards(*mSigninTemList[row]);
    } else {
      Log::Warning("The sign-in popup hides day {}: fill the sign-in table up to whole weeks", row + 1);
    }
    ++row;
  }
}

void SignPanel::OnTickBySecond() {
  const int seconds = GameManager::signinRemainingTimes();
  // For example, 3725 seconds are shown as 01:02:05.
  ccremainingTimeCount_Text->SetText(
      fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
  // ResetPage cancels this repeat from within its own tick, and starts it again only if there is
  // still a wait.
  if (seconds == 0) ResetPage();
}

void SignPanel::OnClickGet() {
  // The clock may have been set back since the button appeared.
  if (!IsSigninDue()) {
    ResetPage();
    return;
  }
  SampleSound2D::PlayEffect(kClaimSound);
  GetReward();
}

void SignPanel::GetReward() {
  const int claims = GameManager::signinTimes();
  // at() throws for an index past the last row; OnClickGet has ruled that out through IsSigninDue.
  const SigninTemplate& row = *mSigninTemList.at(claims);
  // A negative count in the table is treated as no reward.
  const int jade = std::max(row.jadeRewardCount, 0);
  const int food = std::max(row.foodRewardCount, 0);
  {
    // A reward saved without its claim could be claimed again.
    const Preferences::Batch oneSave;
    if (jade > 0) {
      GameManager::FlyJadeFrom(node(),
                               [jade] { GameManager::AddJade(jade, GameManager::CoinChangeType::SignIn); });
    }
    if (food > 0) GameManager::AddFoodCount(food);
    GameManager::SetSigninTimes(claims + 1);
  }
  Hide(nullptr, true);
  // A row that pays both reports just its jade as the income. The row belongs to the table and not
  // to the popup, so it can still be read after Hide.
  GameManager::Track("UEvent_Sign", {{"ID", row.key}, {"Income", jade > 0 ? jade : food}});
}

}  // namespace jv
