/*
 * Opens the store, fills its two grids with cells and turns a click on one into a purchase.
 * ShowPanel sends the event that hides the main scene's operation before it creates the panel, and
 * Close sends the opposite one. The answer to a purchase is handled by a lambda that works with or
 * without the panel.
 */
#include "game/panels/store/StorePanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/app/IapProduct.h"
#include "framework/timing/EventManager.h"
#include "framework/ui/CustomButton.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "game/core/ui/MainSceneEvents.h"
#include "game/panels/store/FoodDelivery.h"
#include "game/panels/store/Packs.h"

namespace jv {

StorePanel& StorePanel::ShowPanel(Node& parent) {
  EventManager::Instance()->InvokEvent(kHideMainSceneOperation);
  return Create<StorePanel>("StorePanel", parent);
}

void StorePanel::OnCreate() {
  PopupPanel::OnCreate();
  ccpanelTitle_Text->SetText(GameManager::GetText("@4002"));
  ccjadeTitle_Text->SetText(GameManager::GetText("@4008"));
  ccfoodTitle_Text->SetText(GameManager::GetText("@4009"));
  BuildItems(*ccfoodGrid, "food");
  BuildItems(*ccjadeGrid, "jade");
  ccclose_CustomButton->onClick.Add(this, &StorePanel::OnClickCloseBtn);
  Show(nullptr, kShowDelay);
}

void StorePanel::BuildItems(const Node& grid, std::string_view kind) {
  int number = 0;
  for (const auto& cell : grid.children()) {
    // The third child of the food grid gets "food03". The deque matters: each item registers its
    // own address as a click listener, and emplace_back on a deque leaves earlier elements where
    // they are.
    StoreItem& item = mItems.emplace_back(*cell, fmt::format("{}{:02}", kind, ++number));
    item.onClickItem.Add(this, &StorePanel::OnClickStoreItem);
  }
}

void StorePanel::OnClickStoreItem(StoreItem& item) {
  const auto answered = [panel = Ref<StorePanel>(this), cell = item.gameObject, pack = item.storeTem,
                         isFood = item.isFood()](bool ok, const std::string& iapID,
                                                 const std::string& receipt) {
    Log::Info("<color=red>购买完成:{0},{1},{2}</color>", TextForm(ok), iapID, receipt);
    if (ok) {
      if (!isFood) {
        DeliverJade(*pack, cell.get());
      } else if (panel && !panel->isClosing()) {
        FoodDelivery::Start(pack->Count, panel->node(), *panel->ccfoodIcon);
      } else {
        // A panel that is gone or closing offers no lasting node or icon for FoodDelivery, so the
        // count is raised directly.
        GameManager::AddFoodCount(pack->Count);
      }
    }
    // Failed purchases are tracked too, with result false.
    GameManager::Track("UEvent_Purchase", {{"Type", iapID}, {"result", ok}});
  };
  BuyPack(*item.storeTem, item.iapProduct->productId(), Asker::Store, answered);
}

void StorePanel::Close() {
  PopupPanel::Close();
  EventManager::Instance()->InvokEvent(kShowMainSceneOperation);
}

}  // namespace jv
