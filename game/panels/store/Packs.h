#pragma once

#include <memory>
#include <string>

#include "framework/app/KwTypes.h"

// The steps of buying a pack that the store and the shortage popup share.

namespace jv {

class IapProduct;
class Node;
struct StoreTemplate;

// The catalogue's product for the pack, or null.
std::shared_ptr<const IapProduct> ProductOf(const StoreTemplate& pack);

// Who asks for a pack, which decides whether its answer is reported: the store's are, the shortage popup's
// are not.
enum class Asker { Store, ShortagePopup };

// Describes the pack to the platform and asks it to sell the product. The answer may outlive whoever asked,
// so `answered` captures only values and Refs.
void BuyPack(const StoreTemplate& pack, const std::string& productId, Asker asker,
             KwTypes::PurchaseCompletion answered);

// Credits a bought jade pack at once, and flies it to the resource bar if `from` is still there.
void DeliverJade(const StoreTemplate& pack, Node* from);

// Hears the answer to a purchase that an earlier run asked for, credits its pack at once, and reports it if
// the store asked for it.
void DeliverUnfinishedPurchase(bool ok, const std::string& productId, const std::string& receipt);

}  // namespace jv
