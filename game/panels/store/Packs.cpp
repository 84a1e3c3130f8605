#include "game/panels/store/Packs.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/audio/SampleSound2D.h"
#include "game/core/GameApplication.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"

namespace jv {
namespace {

constexpr const char* kBoughtJadeSound = "2005";
// Whether the store asked for the purchase that is still unanswered. Saves that lack it come from a time when
// only the store's answers were heard after a restart.
constexpr const char* kStoreAskedKey = "LastIapAskedByStore";

}  // namespace

std::shared_ptr<const IapProduct> ProductOf(const StoreTemplate& pack) {
  const auto& products = GameApplication::Instance().IapProdcutsMap();
  const auto found = products.find(pack.iapID);
  return found == products.end() ? nullptr : found->second;
}

void BuyPack(const StoreTemplate& pack, const std::string& productId, Asker asker,
             KwTypes::PurchaseCompletion answered) {
  KwApplication& application = GameApplication::Instance();
  application.SetKeyValue2NativeCode("goldNum", std::to_string(pack.Count));
  application.SetKeyValue2NativeCode("goldID", pack.iapID);
  application.SetKeyValue2NativeCode("goldPrice", pack.Price);
  // Saved together with the request, which the facade saves before it asks.
  Preferences::SetInt(kStoreAskedKey, asker == Asker::Store ? 1 : 0);
  application.IapBuy(productId, std::move(answered));
}

void DeliverUnfinishedPurchase(bool ok, const std::string& productId, const std::string& receipt) {
  Log::Info("The purchase of {} that the last run asked for is answered: {}, {}.", productId, TextForm(ok),
            receipt);
  const auto& packs = StoreTemplate::Dic();
  const auto pack = std::ranges::find(packs, productId, &StoreTemplate::iapID);
  if (ok && pack != packs.end() && (*pack)->key.starts_with("jade")) {
    DeliverJade(**pack, nullptr);
  } else if (ok && pack != packs.end()) {
    GameManager::AddFoodCount((*pack)->Count);
  }
  if (Preferences::GetInt(kStoreAskedKey, 1) == 1)
    GameManager::Track("UEvent_Purchase", {{"Type", productId}, {"result", ok}});
}

void DeliverJade(const StoreTemplate& pack, Node* from) {
  const auto credit = [&pack] { GameManager::AddJade(pack.Count, GameManager::CoinChangeType::Purchase); };
  SampleSound2D::PlayEffect(kBoughtJadeSound);
  if (from) {
    GameManager::FlyJadeFrom(*from, credit);
  } else {
    credit();
  }
}

}  // namespace jv
