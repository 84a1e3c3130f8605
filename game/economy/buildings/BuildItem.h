#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace jv {

class Image;
class ScrollView;
class Text;
struct BuildTemplate;

// One building in the building panel's list. A tap on it raises onClickItem, and a drag scrolls the list. It
// must not outlive its node.
class BuildItem : public Tracked {
 public:
  // Names the row after its building and gives it the image of the present step, which it then keeps.
  BuildItem(Node& row, int listIndex);

  // Redraws the label and the can-upgrade mark.
  void ResetItem();
  bool showsUpgradeMark() const;

  bool Selected() const { return selected; }
  void SetSelected(bool value);

  // The stored level. Setting it does not save.
  int level() const;
  void SetLevel(int value);
  // The key of the building's table row at that level, and the row.
  int currentBuildKey() const;
  const BuildTemplate& currentStep() const;

  Node& gameObject;
  // From 1.
  const int index;
  const std::string key;
  Event<BuildItem&> onClickItem;

 private:
  void BindPointer();

  const int typeCardinal;
  Ref<Image> mItemBg;
  Ref<Image> mIcon;
  Ref<Text> mLevelTex;
  Ref<Node> mSelected;
  Ref<Image> mUpgrade;
  Ref<ScrollView> scrollRect;
  // False during a drag.
  bool canClick = true;
  bool selected = false;
};

}  // namespace jv
