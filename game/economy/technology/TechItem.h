#pragma once

#include <string>

#include "engine/core/Event.h"

namespace jv {

class Image;
class Node;
struct TechnologyTemplate;

// One node of the technology tree, which shows whether its technology is studied, next or locked. The panel
// owns it. Its scene object holds the images "bg", "selected", "selectable" and "line".
class TechItem : public Tracked {
 public:
  // It looks locked until ResetItem.
  TechItem(Node& node, std::string rowKey, std::string branch, int position);

  // Catches up with the branch's level. A node only moves forward: locked, next, studied.
  void ResetItem();
  void OnClickItem();

  const Ref<Node> gameObject;
  // The position in the branch, from 0.
  const int index;
  const std::string key;
  // The branch.
  const std::string type;
  const TechnologyTemplate& techTem;

  Event<TechItem&> onClickItem;
  // It is the next to be studied.
  bool selectable = false;
  // It is studied.
  bool selected = false;

 private:
  Ref<Image> mBg;
  Ref<Image> mSelectableImage;
  Ref<Image> mSelectedImage;
  Ref<Image> mLine;
};

}  // namespace jv
