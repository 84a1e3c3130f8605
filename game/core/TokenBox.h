#pragma once

#include "engine/scene/Child.h"

namespace jv {

class Image;
class MainScene;
class Text;

// The village's resource bar. It follows the player's jade and happiness, and its two counters are buttons:
// to the store and to the happiness popup. They are locked while a popup is open.
class TokenBox : public Component {
 public:
  // The live bar, if there is one.
  static inline Ref<TokenBox> instance;

  static TokenBox& Create(Node& parent, MainScene& mainScene);

  void OnCreate() override;

  // While it is false, a tap passes through both counters.
  bool CanClick() const { return canClick; }
  void SetCanClick(bool value);

  // These change the bar's alpha only.
  void Show() { FadeTo(1); }
  void Hide() { FadeTo(0); }

  // Where the fly effects end.
  Child<> ccjadeBg{this, "jadeBg"};
  Child<> cchappinessBg{this, "happinessBg"};

 private:
  void FadeTo(float alpha);
  void OnJadeChanged(int count);
  void OnHappinessChanged(int count);
  void OnClickButton(Node& button);
  void OnTouchBeginBtn(Node& button) { ShowSign(button, true); }
  void OnTouchEndBtn(Node& button) { ShowSign(button, false); }
  void ShowSign(const Node& button, bool pressed);

  Ref<MainScene> mainScene;
  bool canClick = true;

  Child<Image> ccjadeAdd_Image{this, "jadeAdd"};
  Child<Text> ccjadeCount_Text{this, "jadeCount"};
  Child<Image> cchappinessAdd_Image{this, "happinessAdd"};
  Child<Text> cchappinessCount_Text{this, "happinessCount"};
};

}  // namespace jv
