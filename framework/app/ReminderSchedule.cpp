/*
 * Plans seven reminders as waits in seconds from now, measured against a day that starts at 06:00,
 * and draws one text variant for each.
 */
#include "framework/app/ReminderSchedule.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace jv {

std::string getRandomString(const std::string& text) {
  const auto variants = Split(text, "|||");
  // The upper bound is exclusive, so three variants give an index from 0 to 2; at() would throw on
  // an empty list.
  return std::string(variants.at(Random::Range(0, static_cast<int>(variants.size()))));
}

std::vector<Reminder> WeekOfReminders(LocalTime now, const std::string& morrowMsg,
                                      const std::string& day357Msg, const std::string& day468Msg) {
  using namespace std::chrono;
  // The small hours still belong to the day before.
  const local_days firstDay = floor<days>(now - 6h);
  // firstDay is a midnight, so this covers 23:00 to 05:59. At 02:00 on Tuesday, firstDay is Monday
  // and 26 hours have passed: the first reminder moves to Tuesday 22:00, 72000 seconds away,
  // instead of 02:00 on Wednesday.
  const bool night = now - firstDay >= 23h;

  std::vector<Reminder> reminders;
  const auto add = [&](const std::string& text, LocalTime at) {
    reminders.push_back({getRandomString(text), static_cast<float>(floor<seconds>(at - now).count())});
  };
  add(morrowMsg, night ? firstDay + days(1) + 22h : now + days(1));
  // firstDay itself is day 1, so an offset of 2 is day 3. The noon reminders are added before the
  // evening ones, so the list is not in order of time.
  for (const int day : {2, 4, 6}) add(day357Msg, firstDay + days(day) + 12h);
  for (const int day : {3, 5, 7}) add(day468Msg, firstDay + days(day) + 18h);
  return reminders;
}

}  // namespace jv
