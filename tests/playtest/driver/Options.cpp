/*
 * Reads the command line as pairs of name and value laid over a table of defaults, then puts the
 * results into the engine's global state. Playtest::Run calls it before the engine starts, so that
 * the first frame already sees the chosen screen, clock and seed.
 */
#include "tests/playtest/driver/Options.h"

#include <ctime>
#include <map>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/host/Screen.h"
#include "engine/host/SystemLanguage.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "tests/playtest/driver/Words.h"

namespace jv {
namespace {

constexpr const char* kUsage =
    "usage: playtest --data DIR [--size 1080x1920] [--lang English] [--seed 1] [--time 2026-03-05T10:00:00] "
    "[--settings FILE] < script";
constexpr int kLongestSide = 8192;

void SetScreen(std::string_view size) {
  const int width = RequireNumber<int>(TakeUntil(size, "x"));
  const int height = RequireNumber<int>(size);
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) throw std::runtime_error(kUsage);
  Screen::SetSize(width, height);
}

void SetClock(const std::string& time) {
  // Zeroed first, because strptime fills in only the fields that the format names.
  std::tm parts{};
  const char* end = strptime(time.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
  // strptime stops at the first character it can't match, so the end test also refuses a time with
  // something after it.
  if (!end || *end != '\0') throw std::runtime_error(kUsage);
  // timegm reads the parts without the host's time zone, so a run starts at the same clock time on
  // every machine.
  WallClock::Set(LocalTime(std::chrono::seconds(timegm(&parts))));
}

}  // namespace

std::uint32_t ApplyOptions(std::span<char*> arguments) {
  std::map<std::string, std::string> options{
      {"--data", ""},  {"--size", "1080x1920"},           {"--lang", "English"},
      {"--seed", "1"}, {"--time", "2026-03-05T10:00:00"}, {"--settings", ""}};
  // Steps over pairs. A last name without a value is refused, and of a repeated option the later
  // value counts.
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    if (!options.contains(arguments[i]) || i + 1 == arguments.size()) throw std::runtime_error(kUsage);
    options[arguments[i]] = arguments[i + 1];
  }
  if (options["--data"].empty()) throw std::runtime_error(kUsage);

  SetScreen(options["--size"]);
  SetClock(options["--time"]);
  SystemLanguage::Set(options["--lang"]);
  const auto seed = RequireNumber<std::uint32_t>(options["--seed"]);
  Random::Seed(seed);
  if (!options["--settings"].empty()) Settings::Load(options["--settings"]);
  DataFolder::Open(options["--data"]);
  return seed;
}

}  // namespace jv
