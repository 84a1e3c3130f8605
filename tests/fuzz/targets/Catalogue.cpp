#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"
#include "framework/app/IapCatalogue.h"
#include "framework/util/GPFUtils.h"
#include "tests/fuzz/Fuzz.h"

namespace jv {
namespace {

// Asks of every product what a shop would show, and returns their number.
std::size_t Browse(IapCatalogue& catalogue) {
  for (const auto& product : catalogue.products()) {
    GPFUtils::GetPriceNum(product->price());
    product->subscriptionDetail();
    Require(product->generateOriginalJsonData().is_object());
  }
  return catalogue.productsById().size();
}

IapCatalogue Open(std::string_view channel) {
  return IapCatalogue([channel] { return channel; });
}

}  // namespace

std::vector<std::string> FuzzSeeds() {
  std::vector<std::string> seeds = ShippedFiles("ChannelProfile");
  seeds.emplace_back(
      R"({"tn_noads": {"price": "1.234,50 €", "subscriptionPeriod": "P1M", "freeTrialPeriod": "P3D"}})");
  return seeds;
}

// The input is in turn the packaged list, the copy in the data folder and the store's answer. Only as the
// first may it change which products there are.
void FuzzOne(const std::string& input) {
  WriteAsset("ChannelProfile/fuzzed/productInfo.json", input);
  DataFolder::Delete(IapCatalogue::netIapProductInfoFilePath());
  IapCatalogue packaged = Open("fuzzed");
  Browse(packaged);

  IapCatalogue shipped = Open("android_googleplay");
  const std::size_t products = Browse(shipped);
  DataFolder::Write(IapCatalogue::netIapProductInfoFilePath(), input);
  IapCatalogue stored = Open("android_googleplay");
  Require(Browse(stored) == products);

  shipped.Merge(input);
  Require(Browse(shipped) == products);
}

}  // namespace jv
