#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace jv {

// The blur material. Its one property, "_Size", is how far the blur reaches, in canvas units.
class Material {
 public:
  float GetFloat(std::string_view property) const {
    Check(property);
    return mSize;
  }
  void SetFloat(std::string_view property, float value) {
    Check(property);
    mSize = value;
  }

  // A Gaussian has all but faded at three deviations.
  float deviation() const { return mSize / 3; }

 private:
  static void Check(std::string_view property) {
    if (property != "_Size")
      throw std::invalid_argument("the blur material has no property " + std::string(property));
  }

  float mSize = 0;
};

}  // namespace jv
