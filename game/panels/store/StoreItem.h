#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace jv {

class CustomButton;
class IapProduct;
class Image;
class Text;
struct StoreTemplate;

// One cell of the store: a button that shows a row of the store table and the price of its product. A cell
// that lacks either is logged and hidden.
class StoreItem : public Tracked {
 public:
  StoreItem(Node& item, std::string rowKey);

  void ResetItem();
  bool isFood() const { return key.starts_with("food"); }

  Ref<Node> gameObject;
  std::string key;
  Event<StoreItem&> onClickItem;
  std::shared_ptr<const IapProduct> iapProduct;
  const StoreTemplate* storeTem = nullptr;

 private:
  void OnClickItem() { onClickItem(*this); }

  Ref<Image> mIcon;
  Ref<Text> mCount;
  Ref<Text> mPrice;
  Ref<CustomButton> customButton;
};

}  // namespace jv
