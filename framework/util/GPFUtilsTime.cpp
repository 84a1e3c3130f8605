/*
 * Converts between local time, seconds as a double and dashed text. Both clock readings use one
 * conversion that counts from the year 1; the count from 2000 is the difference of two such
 * results. Writing and reading text use the same six fields in the same order.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/core/Strings.h"
#include "framework/util/GPFUtils.h"

namespace jv {

using namespace std::chrono;

double GPFUtils::GetSecondsByCurrentTime() { return DateTimeToSeconds(WallClock::Now()); }

double GPFUtils::DateTimeToSeconds(LocalTime time) {
  // Whole seconds apart from the fraction: a double cannot count two thousand years in microseconds.
  const auto whole = floor<seconds>(time);
  return static_cast<double>((whole - local_days(1y / January / 1)).count()) +
         duration<double>(time - whole).count();
}

double GPFUtils::GetSecondsFormZeroYear() {
  // Rounds to the nearest second, not down: 10.6 seconds after the start gives 11.
  return std::nearbyint(GetSecondsByCurrentTime() - DateTimeToSeconds(local_days(2000y / January / 1)));
}

std::string GPFUtils::TimeToString(LocalTime time) {
  // Rounding down finds the day's own midnight for times before 1970 too, so the clock part is
  // never negative.
  const local_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}-{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

LocalTime GPFUtils::StringToDateTime(std::string_view text) {
  const auto fail = [text] {
    throw std::invalid_argument(
        fmt::format("\"{}\" is no date and time; write it as yyyy-MM-dd-HH-mm-ss", text));
  };
  const std::vector<std::string_view> parts = Split(text, "-");
  const auto part = [&](std::size_t index, int lowest, int highest) {
    // A missing or unreadable part becomes -1, which lies below every `lowest`, so the range check
    // catches it.
    const int value = index < parts.size() ? ParseNumber<int>(parts[index]).value_or(-1) : -1;
    if (value < lowest || value > highest) fail();
    return value;
  };
  const year_month_day date = year(part(0, 1, 9999)) / part(1, 1, 12) / part(2, 1, 31);
  // Catches what the ranges let through, such as 30 February.
  if (!date.ok()) fail();
  return local_days(date) + hours(part(3, 0, 23)) + minutes(part(4, 0, 59)) + seconds(part(5, 0, 59));
}

}  // namespace jv
