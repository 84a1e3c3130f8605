/*
 * Builds a menu whose main buttons share one handler and whose test buttons share another; each
 * handler picks its action from the start of the pressed node's name. A main action first closes
 * this menu and opens the next panel from the Hide callback, under the same parent.
 */
#include "game/panels/HomePanel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"
#include "game/core/GameManager.h"
#include "game/core/ui/PressColors.h"
#include "game/panels/settings/SettingPanel.h"
#include "game/panels/signin/SignPanel.h"
#include "game/panels/signin/SigninRules.h"
#include "game/panels/store/StorePanel.h"

namespace jv {
namespace {

constexpr int kEnglishNameSize = 25;
const Vec2 kBoxPosition{-228, -412};
constexpr float kMoveSeconds = 0.3f;
constexpr int kTestJade = 1000;
constexpr int kTestFood = 100;

}  // namespace

HomePanel& HomePanel::ShowPanel(Node& parent, Callback onClose) {
  auto& panel = Create<HomePanel>("HomePanel", parent);
  panel.onClose.Add(panel, std::move(onClose));
  return panel;
}

void HomePanel::OnCreate() {
  PopupPanel::OnCreate();
  AtTextLocalization(node());
  ccuserName_Text->SetText(GameManager::GetText("@4010"));
  GameManager::SetTextSizeByEnglish(*ccuserName_Text, kEnglishNameSize);
  // Follows the same rule as the claim button of the sign-in popup, so the mark agrees with what
  // that popup will offer. It is set once here and not refreshed while the menu is open.
  cccanSign->SetActive(IsSigninDue());
  for (const char* name : {"signBtn", "storeBtn", "settingBtn", "facebookBtn"}) {
    CustomButton& button = *Child<CustomButton>(this, name);
    button.onClickName.Add(this, &HomePanel::OnClickButton);
    // Dark at rest and pale while pressed, so the label turns from cream to lacquer red with it.
    BindPressColors(button);
  }
  ccfacebookBtn->SetActive(false);
  for (const char* name : {"foodTestBtn", "jadeTestBtn", "clearDataTestBtn"}) {
    CustomButton& button = *Child<CustomButton>(this, name);
    button.onClickName.Add(this, &HomePanel::OnClickTestBtn);
    button.node().SetActive(false);
  }
  Show(nullptr, kShowDelay);
}

void HomePanel::Show(Callback callBack, float delayTime) {
  PopupPanel::Show(std::move(callBack), delayTime);
  // The slide starts right after the base call and does not wait for its callback.
  Tweens::AnchorPos(*contain, kBoxPosition, kMoveSeconds);
}

void HomePanel::OnClickButton(Node& button) {
  // Reads and clears the flag in one step. Nothing in this class sets it again, so a press that
  // arrives while the menu is closing cannot open a second panel.
  if (!std::exchange(canClickBtn, false)) return;
  if (button.name.starts_with("sign")) {
    // The callback looks up the parent through this panel's own node, so it has to run before the
    // panel is destroyed.
    Hide([this] { SignPanel::ShowPanel(*node().parent()); }, true);
  } else if (button.name.starts_with("store")) {
    Hide([this] { StorePanel::ShowPanel(*node().parent()); }, true);
  } else if (button.name.starts_with("setting")) {
    Hide([this] { SettingPanel::ShowPanel(*node().parent()); }, true);
  } else if (button.name.starts_with("face")) {
    Log::Info("<<<Click FaceBook>>>");
  }
}

void HomePanel::OnClickTestBtn(Node& button) {
  if (button.name.starts_with("clear")) {
    Preferences::DeleteAll();
    Preferences::Save();
  } else if (button.name.starts_with("jade")) {
    // The cap comes before the addition, so the sum cannot overflow: a balance of 2147483647 is
    // first cut to 2147482647, and adding 1000 gives 2147483647 again.
    GameManager::SetJade(std::min(GameManager::jade(), std::numeric_limits<int>::max() - kTestJade) +
                         kTestJade);
  } else if (button.name.starts_with("food")) {
    GameManager::AddFoodCount(kTestFood);
  }
}

}  // namespace jv
