#pragma once

#include "engine/scene/Child.h"
#include "game/economy/labour/rules/Payout.h"

namespace jv {

class Image;
class Text;

// The icon and the amount of a spin's result, faded by the canvas group on its node.
class ResultLine : public Component {
 public:
  // Fades it in with the payout, or out. A spin that counts for no face leaves the line as it is.
  void ShowResultUI(bool isShow, const Payout& payout = {});

 private:
  Child<Image> ccresultIcon_Image{this, "resultIcon"};
  Child<Text> ccresultCount_Text{this, "resultCount"};
};

}  // namespace jv
