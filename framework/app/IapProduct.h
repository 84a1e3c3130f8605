#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace jv {

// One in-app product of the catalogue.
class IapProduct {
 public:
  // `product` is the catalogue's object for `productId`.
  IapProduct(std::string productId, const nlohmann::ordered_json& product);

  const std::string& productId() const { return mProductId; }
  // As the store shows it, currency mark included.
  const std::string& price() const { return mPrice; }
  const std::string& title() const { return mTitle; }
  const std::string& description() const { return mDescription; }
  const std::string& originalJson() const { return mOriginalJson; }
  nlohmann::ordered_json generateOriginalJsonData() const;
  // The terms of a subscription in the player's language; empty for any other product.
  const std::string& subscriptionDetail() const;

  // Of a lower-case letter: "d" 0, "w" 1, "m" 2, and 3 (a year) for any other.
  static int unitToIndex(char letter);

 private:
  std::string mProductId;
  std::string mPrice;
  std::string mTitle;
  std::string mDescription;
  std::string mOriginalJson;
  int mFreeTrialPeriod_unit = 0;
  int mFreeTrialPeriod_numberOfUnits = 0;
  int mSubscriptionPeriod_unit = 0;
  int mSubscriptionPeriod_numberOfUnits = 0;
  mutable std::string mSubscriptionDetail;
};

}  // namespace jv
