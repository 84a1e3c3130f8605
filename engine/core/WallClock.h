#pragma once

#include <chrono>

namespace jv {

// A date and time as the player's clock shows it, with no time zone.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// The one source of the date and time of day.
class WallClock {
 public:
  static LocalTime Now();
  // A virtual clock has no time zone, and reads the same here.
  static std::chrono::sys_time<std::chrono::microseconds> UtcNow();
  // Leaves the system's clock for a virtual one, which starts here and moves only with the frames.
  static void Set(LocalTime now);
};

}  // namespace jv
