#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace jv {

// The named groups that a node can belong to.
class Layers {
 public:
  // -1 if there is no layer of that name.
  static int IndexOf(std::string_view name) {
    const auto* found = std::find(kNames.begin(), kNames.end(), name);
    return found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
  }

 private:
  static constexpr std::array<std::string_view, 3> kNames{"Default", "UI", "Effect"};
};

}  // namespace jv
