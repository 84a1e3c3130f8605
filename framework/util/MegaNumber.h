#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace jv {

// A very large amount that is never negative: value / 10^9 * 1000^step.
//
// In normal form `value` is at least 10^9 and below 10^12, or the amount is zero. Arithmetic gives normal
// forms, and comparison expects them; the constructors store what they are given. A factor or divisor that is
// negative or not finite, and a result that the fields cannot hold, throw and change nothing.
class MegaNumber {
 public:
  static constexpr std::array<std::uint64_t, 7> pow1000{1,
                                                        1'000,
                                                        1'000'000,
                                                        1'000'000'000,
                                                        1'000'000'000'000,
                                                        1'000'000'000'000'000,
                                                        1'000'000'000'000'000'000};
  static constexpr std::uint16_t precision = 3;

  MegaNumber() = default;
  // From "<value>_<step>"; throws for any other text. What follows a second "_" is ignored.
  explicit MegaNumber(std::string_view s);
  // The mantissa loses its sign and is capped at 999.999.
  MegaNumber(float mantissa, std::uint16_t exponent);

  static MegaNumber zero() { return {}; }
  static MegaNumber Parse(std::string_view s) { return MegaNumber(s); }
  std::string ToString() const;

  // The mantissa, cut after three decimals.
  float floatValue() const;
  int currentStep() const { return step; }

  void Add(MegaNumber other);
  // Stops at zero.
  void subtract(MegaNumber other);
  // Both truncate the value at its step, unless that would leave nothing of an amount of 1 or more.
  void multiply(double v);
  void divide(double v);
  // Brings it into normal form, in which an amount below 1 is zero.
  void Fixed();

  bool Equals(const MegaNumber& other) const { return *this == other; }
  std::size_t GetHashCode() const;
  bool operator==(const MegaNumber&) const = default;
  std::strong_ordering operator<=>(const MegaNumber& other) const {
    return step != other.step ? step <=> other.step : value <=> other.value;
  }

  std::uint64_t value = 0;
  std::uint16_t step = 0;
};

MegaNumber operator+(MegaNumber left, MegaNumber right);
MegaNumber operator-(MegaNumber left, MegaNumber right);
MegaNumber operator*(MegaNumber amount, float factor);
MegaNumber operator*(float factor, MegaNumber amount);
MegaNumber operator/(MegaNumber amount, float d);

}  // namespace jv
