/*
 * Does arithmetic on amounts kept as an integer value and a power of 1000. Add and subtract bring
 * the smaller amount to the larger one's step in integers; multiply and divide go through a double
 * in Scaled. Normal then restores the range that comparison relies on, or throws. Results are
 * assigned last, so a throw leaves the amount unchanged.
 */
#include "framework/util/MegaNumber.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace jv {
namespace {

constexpr std::uint64_t kOne = MegaNumber::pow1000[MegaNumber::precision];
constexpr float kLargestMantissa = 999.999f;

[[noreturn]] void ThrowTooLarge() { throw std::overflow_error("the amount is too large for a MegaNumber"); }

void CheckOperand(double v) {
  if (!std::isfinite(v) || v < 0)
    throw std::invalid_argument("a MegaNumber needs a finite number of 0 or more");
}

MegaNumber Normal(std::uint64_t value, int step) {
  // 2.5 * 10^12 at step 4 becomes 2.5 * 10^9 at step 5. 5 * 10^6 at step 0 would need step -1, so
  // it becomes zero; `step` is an int to allow for that.
  for (; value >= kOne * 1000; value /= 1000) ++step;
  for (; value > 0 && value < kOne; value *= 1000) --step;
  if (value == 0 || step < 0) return {};
  if (step > std::numeric_limits<std::uint16_t>::max()) ThrowTooLarge();
  MegaNumber normal;
  normal.value = value;
  normal.step = static_cast<std::uint16_t>(step);
  return normal;
}

// The smaller amount's value at the larger one's step.
std::uint64_t Aligned(MegaNumber smaller, MegaNumber larger) {
  // Never negative, as the larger amount has at least the smaller one's step. From seven steps on
  // the divisor would exceed 64 bits, and the share is 0.
  const std::size_t distance = larger.step - smaller.step;
  return distance < MegaNumber::pow1000.size() ? smaller.value / MegaNumber::pow1000[distance] : 0;
}

// Multiplies or divides, and truncates the value at its step. Only a result that would truncate to nothing
// there borrows steps first, as many as keep its digits.
template <class Operation>
MegaNumber Scaled(std::uint64_t start, int step, double v, Operation apply) {
  auto value = static_cast<double>(start);
  const double plain = apply(value, v);
  const bool lostWhole = plain > 0 && plain < 1;
  // For 5 * 10^9 at step 4 divided by 10^11, `plain` is 0.05. Four rounds give 5 * 10^10 at step
  // 0, which is 50.
  while (lostWhole && step > 0 && apply(value, v) < kOne) {
    // A factor of 1000 in all. The power of two in it is exact, and keeps both numbers in range.
    value *= 1000.0 / 1024;
    v = apply(v, 1024);
    --step;
  }
  const double result = apply(value, v);
  // 2^64 is the first double too large for the cast. The negated test also stops a NaN, so 0 / 0
  // throws like any other division by 0.
  if (!(result < 0x1p64)) ThrowTooLarge();
  return Normal(static_cast<std::uint64_t>(result), step);
}

}  // namespace

MegaNumber::MegaNumber(std::string_view s) {
  const std::vector<std::string_view> parts = Split(s, "_");
  const auto parsedStep = parts.size() < 2 ? std::nullopt : ParseNumber<std::uint16_t>(parts[1]);
  const auto parsedValue = parsedStep ? ParseNumber<std::uint64_t>(parts[0]) : std::nullopt;
  if (!parsedValue) throw std::invalid_argument(fmt::format("\"{}\" is not of the form <value>_<step>", s));
  value = *parsedValue;
  step = *parsedStep;
}

MegaNumber::MegaNumber(float mantissa, std::uint16_t exponent) : step(exponent) {
  // std::min passes a NaN through, which CheckOperand then refuses; infinity is capped like any
  // large mantissa.
  const float capped = std::min(std::abs(mantissa), kLargestMantissa);
  CheckOperand(capped);
  value = static_cast<std::uint64_t>(capped * static_cast<float>(kOne));
}

std::string MegaNumber::ToString() const { return fmt::format("{}_{}", value, step); }

float MegaNumber::floatValue() const {
  const std::uint64_t whole = value / kOne;
  // For a value of 1234567890 this is 234567890 / 10^6 = 234, and the result is 1.234.
  const std::uint64_t thousandths = value % kOne / (kOne / 1000);
  return static_cast<float>(whole) + static_cast<float>(thousandths) / 1000;
}

void MegaNumber::Add(MegaNumber other) {
  const auto [smaller, larger] = std::minmax(other, *this);
  const std::uint64_t sum = larger.value + Aligned(smaller, larger);
  // Unsigned addition wraps, so an overflow shows as a sum below one of its parts.
  if (sum < larger.value) ThrowTooLarge();
  *this = Normal(sum, larger.step);
}

void MegaNumber::subtract(MegaNumber other) {
  // The comparison is signed: where `other` has the higher step the difference is negative, and
  // the code goes on to the zero case.
  if (step - other.step >= std::ssize(pow1000)) return;
  *this = other < *this ? Normal(value - std::min(value, Aligned(other, *this)), step) : zero();
}

void MegaNumber::multiply(double v) {
  CheckOperand(v);
  int steps = step;
  // Moves large factors into the step, so the product of a normal value stays within 64 bits: 2.5
  // * 10^6 becomes 2.5 and two more steps.
  for (; v > 1000; v /= 1000) ++steps;
  *this = Scaled(value, steps, v, std::multiplies<double>());
}

void MegaNumber::divide(double v) {
  CheckOperand(v);
  *this = Scaled(value, step, v, std::divides<double>());
}

void MegaNumber::Fixed() { *this = Normal(value, step); }

// A normal value leaves the upper bits free for the step.
std::size_t MegaNumber::GetHashCode() const {
  return std::hash<std::uint64_t>()(value ^ std::uint64_t{step} << 48);
}

MegaNumber operator+(MegaNumber left, MegaNumber right) {
  left.Add(right);
  return left;
}

MegaNumber operator-(MegaNumber left, MegaNumber right) {
  left.subtract(right);
  return left;
}

MegaNumber operator*(MegaNumber amount, float factor) {
  amount.multiply(factor);
  return amount;
}

MegaNumber operator*(float factor, MegaNumber amount) { return amount * factor; }

MegaNumber operator/(MegaNumber amount, float d) {
  amount.divide(d);
  return amount;
}

}  // namespace jv
