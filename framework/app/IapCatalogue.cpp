/*
 * Builds the product list from one of two JSON files: the merged copy in the data folder or,
 * failing that, the packaged list of the channel. Merge writes the copy and marks both caches as
 * out of date; the next call of products or productsById rebuilds its own. The copy is checked
 * against the packaged list before each rebuild, so one made for another set of products is
 * deleted.
 */
#include "framework/app/IapCatalogue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "framework/util/JsonText.h"
#include "framework/util/KwUtils.h"

namespace jv {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFolder = "ChannelProfile";
constexpr const char* kFile = "productInfo.json";

// The text as an object of product objects, or none.
std::optional<Json> ParseProducts(const std::optional<std::string>& text) {
  std::optional<Json> products = ParseJsonObject(text.value_or(""));
  if (products && !std::all_of(products->begin(), products->end(), std::mem_fn(&Json::is_object)))
    products.reset();
  return products;
}

// Compares keys only, not values. With every packaged key present, equal sizes rule out extra
// ones: merged a, b, c against packaged a, b fails as 3 against 2.
bool HaveSameProducts(const Json& merged, const Json& packaged) {
  for (const auto& entry : packaged.items()) {
    if (!merged.contains(entry.key())) return false;
  }
  return merged.size() == packaged.size();
}

}  // namespace

IapCatalogue::IapCatalogue(std::function<std::string_view()> channelName)
    : mChannelName(std::move(channelName)) {}

const IapCatalogue::List& IapCatalogue::products() {
  if (!mIapProdcutDirty) return mIapProdcuts;
  // Cleared before the load, so a failed load leaves an empty list that stands until the next
  // successful Merge.
  mIapProdcutDirty = false;
  mIapProdcuts.clear();

  verifyNetIapProductInfo();
  std::optional<Json> document = ParseProducts(DataFolder::Read(netIapProductInfoFilePath()));
  if (!document) document = ParseProducts(localIapProductInfoJson());
  if (!document) {
    Log::Error("StreamingAssets/ChannelProfile 中 【{0}】 的渠道信息缺失，请检查！", mChannelName());
    return mIapProdcuts;
  }
  for (const auto& entry : document->items()) {
    mIapProdcuts.push_back(std::make_shared<const IapProduct>(entry.key(), entry.value()));
  }
  return mIapProdcuts;
}

const IapCatalogue::Map& IapCatalogue::productsById() {
  if (!mIapProdcutMapDirty) return mIapProdcutsMap;
  mIapProdcutMapDirty = false;
  mIapProdcutsMap.clear();
  for (const auto& product : products()) mIapProdcutsMap[product->productId()] = product;
  return mIapProdcutsMap;
}

bool IapCatalogue::Merge(std::string_view storeAnswer) {
  const std::optional<Json> answer = ParseJsonObject(storeAnswer);
  std::optional<Json> merged = ParseProducts(localIapProductInfoJson());
  bool wellFormed = answer && merged;
  if (wellFormed) {
    for (const auto& entry : merged->items()) {
      // The store's object replaces the packaged one whole, and a product it lacks keeps its
      // packaged data. From packaged a, b and an answer of b, c come a as packaged and b from the
      // store; c is dropped.
      entry.value() = answer->value(entry.key(), entry.value());
      wellFormed = wellFormed && entry.value().is_object();
    }
  }
  if (!wellFormed) {
    Log::Warning(
        "The store's products are ignored: they and the packaged ones must be JSON objects of objects.");
    return false;
  }
  // A failed write returns before the flags are set, so the lists in memory stay in use.
  if (!DataFolder::Write(netIapProductInfoFilePath(), merged->dump(2))) return false;
  mIapProdcutDirty = true;
  mIapProdcutMapDirty = true;
  return true;
}

std::filesystem::path IapCatalogue::ChannelProfilePath() { return DataFolder::CreateFolder(kFolder); }

std::filesystem::path IapCatalogue::netIapProductInfoFilePath() { return ChannelProfilePath() / kFile; }

std::optional<std::string> IapCatalogue::localIapProductInfoJson() const {
  return KwUtils::ReadStreamingAssets(fmt::format("{}/{}/{}", kFolder, mChannelName(), kFile));
}

void IapCatalogue::verifyNetIapProductInfo() const {
  const std::filesystem::path file = netIapProductInfoFilePath();
  if (!DataFolder::Exists(file)) return;
  const std::optional<Json> merged = ParseProducts(DataFolder::Read(file));
  const std::optional<Json> packaged = ParseProducts(localIapProductInfoJson());
  if (!merged || !packaged || !HaveSameProducts(*merged, *packaged)) DataFolder::Delete(file);
}

}  // namespace jv
