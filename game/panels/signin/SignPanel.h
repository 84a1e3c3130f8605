#pragma once

#include <vector>

#include "game/panels/StripPopup.h"
#include "game/panels/signin/SignItem.h"

namespace jv {

class CustomButton;

// The daily sign-in popup. It pays the rows of the sign-in table in order, one a calendar day, and shows them
// a week at a time above a claim button, a countdown to midnight, or a note that all are claimed.
class SignPanel : public StripPopup {
 public:
  using SignItem = jv::SignItem;

  // Answers the popup that is already open, if there is one.
  static SignPanel& ShowPanel(Node& parent);

  void OnCreate() override;

 private:
  void BindButtons();
  void ResetPage();
  void ResetItems(int claims);
  void OnTickBySecond();
  void OnClickGet();
  void GetReward();
  void OnClikClose() { Hide(nullptr, true); }

  static inline Ref<SignPanel> sOpen;

  std::vector<SignItem> itemList;
  std::vector<const SigninTemplate*> mSigninTemList;

  Child<Text> ccpanelTitle_Text{this, "panelTitle"};
  Child<CustomButton> ccget_CustomButton{this, "get"};
  Child<Text> ccgetTex_Text{this, "getTex"};
  Child<CustomButton> ccremainingTime_CustomButton{this, "remainingTime"};
  Child<Text> ccremainingTimeTex_Text{this, "remainingTimeTex"};
  Child<Text> ccremainingTimeCount_Text{this, "remainingTimeCount"};
  Child<CustomButton> cccompleted_CustomButton{this, "completed"};
  Child<Text> cccompletedTex_Text{this, "completedTex"};
  Child<CustomButton> ccclose_CustomButton{this, "close"};
};

}  // namespace jv
