#pragma once

#include <string>
#include <vector>

#include "engine/core/WallClock.h"

namespace jv {

struct Reminder {
  std::string text;
  float waitSeconds = 0;
};

// One of the text's variants, which are joined by "|||", at random.
std::string getRandomString(const std::string& text);

// A week of reminders for a player who leaves `now`: one for the next day, then three at noon on days 3, 5
// and 7, then three in the evening on days 4, 6 and 8.
std::vector<Reminder> WeekOfReminders(LocalTime now, const std::string& morrowMsg,
                                      const std::string& day357Msg, const std::string& day468Msg);

}  // namespace jv
