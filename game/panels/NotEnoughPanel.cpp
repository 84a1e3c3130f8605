/*
 * Sells one fixed pack of the resource that ran short. ShowPanel sets the type after Create
 * returns, so the texts, icon and price are filled in OnStart and not in OnCreate. A press on the
 * buy button looks up the same offer again and passes it to BuyPack with a completion that may
 * outlive the popup and decides who credits the purchase.
 */
#include "game/panels/NotEnoughPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/IapProduct.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UGUIAtlas.h"
#include "framework/util/GPFUtils.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "game/core/ui/PressColors.h"
#include "game/panels/store/Packs.h"

namespace jv {
namespace {

constexpr int kEnglishTitleSize = 30;

// The price on display comes from the product found through the store row's own iapID, while the
// purchase is made with productId, so both have to name the same product.
struct Offer {
  const char* titleKey;
  const char* icon;
  const char* storeRow;
  const char* amountKey;
  const char* productId;
};

Offer OfferFor(NotEnoughPanel::PanelType type) {
  if (type == NotEnoughPanel::PanelType::Jade) return {"@3001", "remind_coin", "jade01", "@3002", "tn_yb500"};
  return {"@3003", "remind_rice", "food01", "@3004", "tn_sw25"};
}

}  // namespace

NotEnoughPanel& NotEnoughPanel::ShowPanel(Node& parent, PanelType type, Ref<WorkPanel> workPanel) {
  auto& panel = Create<NotEnoughPanel>("NotEnoughPanel", parent);
  panel.currentType = type;
  panel.workPanle = workPanel;
  return panel;
}

void NotEnoughPanel::OnCreate() {
  PopupPanel::OnCreate();
  ccbuy_CustomButton->onClick.Add(this, &NotEnoughPanel::OnClickBuy);
  BindPressColors(*ccbuy_CustomButton);
  ccclose_CustomButton->onClick.Add(this, &NotEnoughPanel::OnClickClose);
}

void NotEnoughPanel::OnStart() {
  RefreshTypeUI();
  Show(nullptr, kShowDelay);
}

void NotEnoughPanel::RefreshTypeUI() {
  const Offer offer = OfferFor(currentType);
  const StoreTemplate& pack = StoreTemplate::Require(offer.storeRow);
  cctitle_Text->SetText(GameManager::GetText(offer.titleKey));
  GameManager::SetTextSizeByEnglish(*cctitle_Text, kEnglishTitleSize);
  ccjadeIcon_Image->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::game, offer.icon));
  ccjadeCount_Text->SetText(GameManager::GetText(offer.amountKey, GameManager::KM(pack.Count)));
  // Without a catalogue entry there is no price to show, so the buy button is hidden; the popup
  // still opens with its title, icon and amount.
  if (const auto product = ProductOf(pack)) {
    ccprice_Text->SetText(GPFUtils::GetPriceNum(product->price()));
  } else {
    Log::Warning("The shortage popup cannot sell \"{}\": add its product to the catalogue", pack.key);
    ccbuy_CustomButton->node().SetActive(false);
  }
}

void NotEnoughPanel::OnClickBuy() {
  const Offer offer = OfferFor(currentType);
  const StoreTemplate& pack = StoreTemplate::Require(offer.storeRow);
  // The answer may come after the popup is gone, so the type is copied and the popup is held by a
  // Ref that is tested before use. The pack is captured by reference, so its table row has to live
  // until the answer.
  const auto answered = [popup = Ref<NotEnoughPanel>(this), type = currentType, &pack](
                            bool ok, const std::string& iapID, const std::string& receipt) {
    Log::Info("<color=red>购买完成:成功-{0},IapID-{1},{2}</color>", TextForm(ok), iapID, receipt);
    // Jade is credited before the subscriber is told. Without a popup there is no node for it to
    // fly from, and DeliverJade credits it at once.
    if (ok && type == PanelType::Jade)
      DeliverJade(pack, popup ? &popup->ccbuy_CustomButton->node() : nullptr);
    // A subscriber hears failures too. A failed answer without a subscriber matches neither branch
    // and changes nothing.
    if (popup && popup->pruchaseCallback) {
      popup->pruchaseCallback(ok, *popup);
    } else if (ok && type == PanelType::Food) {
      GameManager::AddFoodCount(pack.Count);
    }
  };
  BuyPack(pack, offer.productId, Asker::ShortagePopup, answered);
}

}  // namespace jv
