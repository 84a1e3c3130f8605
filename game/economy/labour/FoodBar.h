#pragma once

#include "engine/scene/Child.h"
#include "game/economy/labour/rules/FoodClock.h"

namespace jv {

class Image;
class Text;

// The labour panel's food bar and countdown, and the only place where food regenerates: what has accrued is
// added at creation, and after that the clock is looked at once a second.
class FoodBar : public Component {
 public:
  void OnCreate() override;

  // Changes the stock at once and calls back when the bar has followed. An automatic amount is regenerated
  // food, which stops at the cap. If that leaves nothing to add, it only redraws and does not call back.
  void AddFoodCountRefreshBar(int amount, bool automatic, Callback callback = {});
  // The same, with JudgeIsNeedCountDown as the callback.
  void AddAndJudge(int amount, bool automatic);
  // Runs the clock and the countdown while the stock is below the cap, and stops them otherwise.
  void JudgeIsNeedCountDown();

  // Whether there was food when the bar last came to rest.
  bool startBtnEnable() const { return mStartBtnEnable; }

 private:
  void ResetFoodTimeAndCount();
  void RefreshFoodTime();
  void GetReward(int amount, double clock);
  void ShowCount(int count);

  FoodClock mClock;
  bool mStartBtnEnable = true;

  Child<Image> ccfoodProgress_Image{this, "foodProgress"};
  Child<Text> ccfoodCount_Text{this, "foodCount"};
  Child<> cccountDown{this, "countDown"};
  Child<Text> ccfoodHint_Text{this, "foodHint"};
  Child<Text> ccfoodTime_Text{this, "foodTime"};
};

}  // namespace jv
