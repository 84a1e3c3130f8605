/*
 * Checks a number type for huge amounts that stores billionths and a power of 1000: "1500000000_2"
 * is 1.5 * 1000^2. Results are kept in a normal form, from 1 to below 1000 at their step, with
 * "0_0" for anything below 1 at step 0. Fixed cases cover the edges of that form, and random
 * amounts are compared with exact 128-bit integers.
 */
#include "framework/util/MegaNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace jv {
namespace {

MegaNumber N(std::string_view text) { return MegaNumber::Parse(text); }

// An amount of up to four steps in billionths, exactly.
__extension__ using Exact = unsigned __int128;

// Amounts are below 10^12 billionths at step 3 at most, so under 10^21. Even times 2^24 that stays
// far within 128 bits.
Exact Exactly(MegaNumber amount) { return Exact{amount.value} * MegaNumber::pow1000.at(amount.step); }

TEST(MegaNumberTest, ReadsAndWritesItsText) {
  EXPECT_EQ(MegaNumber::zero().ToString(), "0_0");
  EXPECT_EQ(N("1500000000_2_more").ToString(), "1500000000_2");
  // The sign is dropped.
  EXPECT_EQ(MegaNumber(-1.5f, 2).ToString(), "1500000000_2");
  // 5000 does not fit below 1000 at the given step and is capped, not carried to the next step.
  EXPECT_NEAR(MegaNumber(5000, 0).floatValue(), 999.999f, 0.0011f);
  EXPECT_FLOAT_EQ(N("12345999999_7").floatValue(), 12.345f);
  // The last two are one past the limits: 2^16 for the step and 2^64 for the value.
  for (const char* bad : {"", "15", "_1", "1_", "-1_0", "1.5_0", "1_65536", "18446744073709551616_0"}) {
    EXPECT_THROW(N(bad), std::invalid_argument) << bad;
  }
}

TEST(MegaNumberTest, EveryResultIsInNormalForm) {
  // These methods change the amount in place and the comma then returns it, so they fit the table
  // as expressions.
  const auto fixed = [](MegaNumber amount) { return amount.Fixed(), amount; };
  const auto times = [](MegaNumber amount, double v) { return amount.multiply(v), amount; };
  const auto over = [](MegaNumber amount, double v) { return amount.divide(v), amount; };
  // Sums drop what is too small to register, and differences stop at zero. A third of 1000 shows
  // the loss of digits: it is 333333333 billionths of 1000, so one step lower the last three
  // digits are zeros. 1000 / 2000 is 0.5, which is below 1 and becomes zero.
  const std::pair<MegaNumber, const char*> cases[] = {
      {fixed(N("500000000_0")), "0_0"},
      {fixed(N("500000000_1")), "500000000000_0"},
      {fixed(N("0_5")), "0_0"},
      {fixed(N("2000000000000000000_1")), "2000000000_4"},
      {N("1500000000_2") + N("2500000000_1"), "1502500000_2"},
      {N("999000000000_0") + N("1000000000_7"), "1000000000_7"},
      {N("1000000000_7") - N("999000000000_0"), "1000000000_7"},
      {N("1000000000_1") - N("2000000000_1"), "0_0"},
      {N("500000000_1") - N("900000000000_0"), "0_0"},
      {2500 * N("1000000000_0"), "2500000000_1"},
      {N("1000000000_3") * 0, "0_0"},
      {N("1000000000_4") / 1e10f, "100000000000_0"},
      {times(N("1000000000_4"), 1e-10), "100000000000_0"},
      {over(N("1000000000_200"), 1e300), "1000000000_100"},
      {N("1000000000_1") / 3, "333333333000_0"},
      {times(N("1000000000_1"), 1.0 / 3), "333333333000_0"},
      {N("1000000000_1") / 2000, "0_0"}};
  for (const auto& [result, expected] : cases) EXPECT_EQ(result.ToString(), expected);
}

TEST(MegaNumberTest, ArithmeticAgreesWithExactIntegers) {
  std::mt19937_64 random(1);
  const auto any = [&] {
    return N(std::to_string(1'000'000'000 + random() % 999'000'000'000) + "_" + std::to_string(random() % 4));
  };
  // To the last place of the largest number involved, or for a quotient, of the dividend; what is below 1 is
  // zero.
  const auto near = [](MegaNumber result, Exact exact, MegaNumber operand) {
    if (result == MegaNumber::zero()) return exact < 1'000'000'000;
    // The type is unsigned, so the smaller is taken from the larger to avoid wrapping around.
    const Exact error = std::max(Exactly(result), exact) - std::min(Exactly(result), exact);
    return error <= MegaNumber::pow1000.at(std::max(result.step, operand.step));
  };
  for (int round = 0; round < 5000; ++round) {
    const MegaNumber a = any();
    const MegaNumber b = any();
    // The range of factors grows with the round up to 2^24, the limit to which a float holds each
    // whole number exactly.
    const std::uint32_t k = 1 + random() % (1 << (1 + round % 24));
    SCOPED_TRACE(a.ToString() + " " + b.ToString() + " " + std::to_string(k));
    ASSERT_EQ(a < b, Exactly(a) < Exactly(b));
    ASSERT_TRUE(near(a + b, Exactly(a) + Exactly(b), a));
    ASSERT_TRUE(near(a - b, Exactly(a) - std::min(Exactly(a), Exactly(b)), a));
    ASSERT_TRUE(near(a * static_cast<float>(k), Exactly(a) * k, {}));
    ASSERT_TRUE(near(a / static_cast<float>(k), Exactly(a) / k, a));
  }
}

TEST(MegaNumberTest, WhatItCannotHoldIsAnErrorAndChangesNothing) {
  MegaNumber amount = N("1000000000_65535");
  // The amount is at the highest step, so a factor of 1e6 would need two steps more.
  for (const double v : {-1.0, HUGE_VAL, std::nan(""), 1e6}) EXPECT_ANY_THROW(amount.multiply(v)) << v;
  for (const double v : {-1.0, 0.0, 1e-30}) EXPECT_ANY_THROW(amount.divide(v)) << v;
  // The failed calls must leave the amount as it was.
  EXPECT_EQ(amount, N("1000000000_65535"));
  EXPECT_ANY_THROW(MegaNumber(NAN, 0));
}

}  // namespace
}  // namespace jv
