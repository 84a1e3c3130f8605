/*
 * Reads the system's clock until Set stores an origin, and from then on gives that origin plus the
 * summed lengths of the frames.
 */
#include "engine/core/WallClock.h"

#include <ctime>
#include <optional>

#include "engine/core/Time.h"

namespace jv {
namespace {

// The virtual clock's reading before the first frame.
std::optional<LocalTime> sVirtualOrigin;

std::chrono::microseconds TimeInFrames() {
  return std::chrono::round<std::chrono::microseconds>(
      std::chrono::duration<double>(Time::realtimeSinceStartup()));
}

}  // namespace

LocalTime WallClock::Now() {
  if (sVirtualOrigin) return *sVirtualOrigin + TimeInFrames();
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Adds the zone's offset at that moment: with 3600, 12:00 UTC reads 13:00.
  return LocalTime(std::chrono::floor<std::chrono::microseconds>(now.time_since_epoch()) +
                   std::chrono::seconds(local.tm_gmtoff));
}

std::chrono::sys_time<std::chrono::microseconds> WallClock::UtcNow() {
  if (sVirtualOrigin) return std::chrono::sys_time<std::chrono::microseconds>(Now().time_since_epoch());
  return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

// Takes off the time already run, so that Now starts at this value: set to 12:00:00 after 5 s, the
// origin is 11:59:55, and 2 s later Now reads 12:00:02.
void WallClock::Set(LocalTime now) { sVirtualOrigin = now - TimeInFrames(); }

}  // namespace jv
