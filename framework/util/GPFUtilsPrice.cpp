#include <algorithm>
#include <array>
#include <cctype>

#include "framework/util/GPFUtils.h"

namespace jv {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::array<std::string_view, 4> kSpaces = {" ", "\u00a0", "\u2007", "\u202f"};
constexpr std::array<std::string_view, 4> kMarks = {".", ",", "'", "\u2019"};

bool IsAmong(std::string_view character, const std::array<std::string_view, 4>& set) {
  return std::ranges::find(set, character) != set.end();
}

// The UTF-8 character that ends where `position` begins; empty at the start of the text.
std::string_view CharacterBefore(std::string_view text, std::size_t position) {
  std::size_t start = position;
  while (start > 0 && (text[--start] & 0xc0) == 0x80) {
  }
  return text.substr(start, position - start);
}

// A number runs on for as long as at most one separator stands before its next digit.
std::size_t EndOfNumber(std::string_view text, std::size_t firstDigit) {
  std::size_t end = firstDigit + 1;
  for (std::size_t next = 0; (next = text.find_first_of(kDigits, end)) != text.npos; end = next + 1) {
    const std::string_view gap = text.substr(end, next - end);
    if (!gap.empty() && !IsAmong(gap, kSpaces) && !IsAmong(gap, kMarks)) break;
  }
  return end;
}

}  // namespace

std::string GPFUtils::GetPriceNum(std::string_view price) {
  const std::size_t digit = price.find_first_of(kDigits);
  if (digit == price.npos) return "价格解析错误！";

  const std::string_view sign = CharacterBefore(price, digit);
  // The point of "Rs.89" ends an abbreviation; kept, it would read as a decimal point.
  const bool abbreviation =
      sign == "." && digit > 1 && std::isalpha(static_cast<unsigned char>(price[digit - 2]));
  const std::size_t start = abbreviation || IsAmong(sign, kSpaces) ? digit : digit - sign.size();
  return std::string(price.substr(start, EndOfNumber(price, digit) - start));
}

}  // namespace jv
