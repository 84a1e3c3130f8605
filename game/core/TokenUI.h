#pragma once

#include "engine/scene/Child.h"

namespace jv {

class Text;

// The resource strip that a panel carries in its template: jade, and either happiness or food. From its
// creation on it follows the player's resources. It starts with the alpha that its template gives it.
class TokenUI : public Component {
 public:
  void OnCreate() override;

  // Fades the strip in or out, after ShowFoodUI if `isFood` is set.
  void ShowOrHide(bool isShow, bool isFood);
  // Puts food in the place of happiness, for good.
  void ShowFoodUI();

 private:
  void OnJadeChanged(int count);
  void OnHappinessChanged(int count);
  void OnFoodChanged(int count);

  Child<Text> ccjadeCount_Text{this, "jadeCount"};
  Child<> cchappiness{this, "happiness"};
  Child<Text> cchappinessCount_Text{this, "happinessCount"};
  Child<> ccFood{this, "Food"};
  Child<Text> ccfoodCount_Text{this, "foodCount"};
};

}  // namespace jv
