#pragma once

#include <stdexcept>

namespace jv {

// An asset is missing or malformed. The message names the file and the place in it.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace jv
