#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "framework/app/KwTypes.h"

namespace jv {

// The platform's side of a purchase: what the player has really paid for, whatever the game makes of it.
class Till {
 public:
  enum class Answers { AtOnce, Later };

  // An implementation of the facade whose requests to buy pass the till.
  template <class Implementation, Answers kAnswers>
  class Before : public Implementation {
   public:
    void IapBuy(const std::string& productIdentifier, KwTypes::PurchaseCompletion completed) override {
      sAwaited = productIdentifier;
      if (kAnswers == Answers::AtOnce) Answer(true);
      Implementation::IapBuy(productIdentifier, std::move(completed));
    }
  };

  static bool awaitsAnswer() { return sAwaited.has_value(); }
  // Only the first answer to a request counts.
  static void Answer(bool paid) {
    if (const auto product = std::exchange(sAwaited, std::nullopt)) onAnswered(*product, paid);
  }

  // The product's identifier, and whether it was paid for.
  static inline Event<const std::string&, bool> onAnswered;

 private:
  static inline std::optional<std::string> sAwaited;
};

}  // namespace jv
