#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jv {

// The form of a compound value between the facade and the native side: fields joined by a separator, with no
// escaping.
class BridgeMessage {
 public:
  static constexpr std::string_view kSeparator = "#%#";

  explicit BridgeMessage(std::string_view text);

  // Fields count from 0. None when the message is too short, or the field is not a decimal integer.
  std::optional<std::string> Text(std::size_t index) const;
  std::optional<int> Integer(std::size_t index) const;

 private:
  std::vector<std::string> mFields;
};

}  // namespace jv
