#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/IapProduct.h"

namespace jv {

// The in-app products: the packaged list of the distribution channel, with the store's latest answer merged
// in. The merged copy is kept in the data folder for as long as it has the packaged products.
class IapCatalogue {
 public:
  // Products are shared, so one that a panel holds outlives the next merge.
  using List = std::vector<std::shared_ptr<const IapProduct>>;
  using Map = nlohmann::ordered_map<std::string, std::shared_ptr<const IapProduct>>;

  explicit IapCatalogue(std::function<std::string_view()> channelName);

  // Both are in the packaged order, and are read from disk only at first and after a merge.
  const List& products();
  const Map& productsById();

  // Takes over the store's data for the packaged products. False when it changed nothing: the answer is
  // malformed, or a file could not be read or written.
  bool Merge(std::string_view storeAnswer);

  static std::filesystem::path ChannelProfilePath();
  static std::filesystem::path netIapProductInfoFilePath();
  std::optional<std::string> localIapProductInfoJson() const;
  // Deletes the merged copy unless it has exactly the packaged products.
  void verifyNetIapProductInfo() const;

 private:
  std::function<std::string_view()> mChannelName;
  bool mIapProdcutDirty = true;
  bool mIapProdcutMapDirty = true;
  List mIapProdcuts;
  Map mIapProdcutsMap;
};

}  // namespace jv
