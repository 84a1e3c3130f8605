#pragma once

#include <string>
#include <string_view>

namespace jv {

class KwApplication;

// What the facade does with each message from the native side. Each handler answers whether it knew the name.
// A message with missing or non-numeric fields is logged and ignored.
class NativeAnswers {
 public:
  static bool Handle(KwApplication& app, std::string_view name, const std::string& text);

 private:
  static bool HandleAdvert(KwApplication& app, std::string_view name);
  static bool HandlePurchase(KwApplication& app, std::string_view name, const std::string& text);
  static bool HandleLogin(KwApplication& app, std::string_view name, const std::string& text);
  static bool HandleAgeCheck(KwApplication& app, std::string_view name, const std::string& text);
};

}  // namespace jv
