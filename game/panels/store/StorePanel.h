#pragma once

#include <deque>
#include <string_view>

#include "game/panels/StripPopup.h"
#include "game/panels/store/StoreItem.h"

namespace jv {

// The popup that sells jade and food packs. The children of its two grids stand, in order, for the rows
// "jade01", "jade02"... and "food01", "food02"... of the store table. A pack that is paid for is credited
// whether or not the popup is still there. The village's bottom menu is away while it is open.
class StorePanel : public StripPopup {
 public:
  static StorePanel& ShowPanel(Node& parent);

  void OnCreate() override;
  void Close() override;

 private:
  void BuildItems(const Node& grid, std::string_view kind);
  void OnClickCloseBtn() { Hide(nullptr, true); }
  void OnClickStoreItem(StoreItem& item);

  std::deque<StoreItem> mItems;

  Child<Text> ccpanelTitle_Text{this, "panelTitle"};
  Child<Text> ccjadeTitle_Text{this, "jadeTitle"};
  Child<Text> ccfoodTitle_Text{this, "foodTitle"};
  Child<> ccfoodGrid{this, "foodGrid"};
  Child<> ccjadeGrid{this, "jadeGrid"};
  Child<> ccfoodIcon{this, "foodIcon"};
  Child<CustomButton> ccclose_CustomButton{this, "close"};
};

}  // namespace jv
