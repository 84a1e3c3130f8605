#pragma once

#include "engine/scene/Node.h"

namespace jv {

class Image;
class Text;
struct SigninTemplate;

// One day's slot in the sign-in popup.
class SignItem {
 public:
  explicit SignItem(Node& slot);

  // Shows or hides the claimed mark.
  void Getted(bool claimed);
  // Tints the slot as the next one to be paid.
  void MarkAsNext();
  // Shows what the row pays. Only a slot with "icon02" and "count02" can show a second reward.
  void ShowRewards(const SigninTemplate& row);
  // Shows the row's icon and its jade in plain digits.
  void LoadItemData(const SigninTemplate& row);

  Ref<Node> gameObject;

 private:
  Ref<Image> mBg;
  Ref<Image> mIcon;
  Ref<Text> mCount;
  Ref<Image> mIcon02;
  Ref<Text> mCount02;
  Ref<Node> mGetted;
};

}  // namespace jv
