/*
 * Fills one cell of the store from its table row and its product, and hides the cell if either is
 * missing. The constructor finds the row first, since the product is looked up through it. Only
 * with both does it show icon, count and price.
 */
#include "game/panels/store/StoreItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/IapProduct.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UGUIAtlas.h"
#include "framework/util/GPFUtils.h"
#include "framework/util/KwUtils.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "game/panels/store/Packs.h"

namespace jv {

StoreItem::StoreItem(Node& item, std::string rowKey)
    : gameObject(item),
      key(std::move(rowKey)),
      storeTem(StoreTemplate::Tem(key)),
      mIcon(KwUtils::FindComponent<Image>(item, "icon")),
      mCount(KwUtils::FindComponent<Text>(item, "count")),
      mPrice(KwUtils::FindComponent<Text>(item, "price")),
      customButton(item.AddComponent<CustomButton>()) {
  customButton->onClick.Add(this, &StoreItem::OnClickItem);
  // The product is sought only for a row that exists, so a non-null iapProduct also vouches for
  // storeTem, which ResetItem dereferences unchecked.
  if (storeTem) iapProduct = ProductOf(*storeTem);
  if (iapProduct) {
    ResetItem();
  } else {
    Log::Warning("The store hides \"{}\": add its {}", key,
                 storeTem ? "product to the catalogue" : "row to the store table");
    item.SetActive(false);
  }
}

void StoreItem::ResetItem() {
  mIcon->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::game, storeTem->icon));
  mCount->SetText(GameManager::GetText(isFood() ? "@4009" : "@4008") + " " +
                  GameManager::KM(storeTem->Count));
  mPrice->SetText(GPFUtils::GetPriceNum(iapProduct->price()));
}

}  // namespace jv
