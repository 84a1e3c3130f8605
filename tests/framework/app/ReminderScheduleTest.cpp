/*
 * Checks the waiting times of a week of reminders against the time of day at which they are
 * planned, and the drawing of a random text variant.
 */
#include "framework/app/ReminderSchedule.h"

#include <gtest/gtest.h>

#include <set>

namespace jv {
namespace {

using namespace std::chrono;

TEST(ReminderScheduleTest, FallsOnTheRightDaysAndHours) {
  struct Case {
    microseconds timeOfDay;
    seconds nextDay;
    seconds firstNoon;
  };
  // From 06:00 until 23:00 the first reminder comes 24 hours later; outside those hours it moves
  // to 22:00, as 05:30 + 16:30 shows. The first noon is on the day after that reminder: 06:00 + 54
  // hours is 12:00 two days on. Waits are whole seconds, cut down: 700 ms past ten leaves 50 hours
  // less one second.
  const Case cases[] = {{0h, 22h, 36h},
                        {5h + 30min, 16h + 30min, 30h + 30min},
                        {6h, 24h, 54h},
                        {10h + 700ms, 24h, 50h - 1s},
                        {22h + 59min, 24h, 37h + 1min},
                        {23h, 23h, 37h}};
  for (const auto& [timeOfDay, nextDay, noon] : cases) {
    // Noon plus 30 hours is 18:00 on the next day, so noons and evenings take turns. Starting on
    // December 30 carries the week over the end of the year.
    const std::vector<std::pair<std::string, seconds>> expected = {
        {"next", nextDay},       {"noon", noon},          {"noon", noon + 48h},    {"noon", noon + 96h},
        {"evening", noon + 30h}, {"evening", noon + 78h}, {"evening", noon + 126h}};
    const auto week =
        WeekOfReminders(local_days(2026y / December / 30) + timeOfDay, "next", "noon", "evening");
    ASSERT_EQ(week.size(), expected.size());
    for (std::size_t i = 0; i < week.size(); ++i) {
      EXPECT_EQ(week[i].text, expected[i].first);
      EXPECT_EQ(week[i].waitSeconds, expected[i].second.count()) << i << " at " << timeOfDay.count();
    }
  }
}

TEST(ReminderScheduleTest, EveryVariantIsDrawn) {
  std::set<std::string> drawn;
  // The separator is three bars, so a single bar stays in the text and six in a row enclose an
  // empty variant.
  for (int i = 0; i < 200; ++i) drawn.insert(getRandomString("a|b||||||c"));
  EXPECT_EQ(drawn, (std::set<std::string>{"a|b", "", "c"}));
}

}  // namespace
}  // namespace jv
