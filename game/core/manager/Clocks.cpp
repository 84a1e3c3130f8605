#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "framework/util/GPFUtils.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"

namespace jv {
namespace {

constexpr const char* kLastRewardKey = "LastReward";
constexpr const char* kNextSigninKey = "__next_signin_time__";
constexpr const char* kSigninTimesKey = "__signin__times__";

constexpr std::int64_t kSecondsPerDay = 86400;
// More seconds than lie between any two dates with a four-digit year.
constexpr double kLongestSeconds = 4e11;

// Instants are stored as text, since they outgrow the store's integers.
double ReadInstant(const char* key) {
  const std::string text = Preferences::GetString(key, "0");
  const auto instant = ParseNumber<double>(text);
  if (instant && std::abs(*instant) < kLongestSeconds) return std::nearbyint(*instant);
  Preferences::RepairString(key, fmt::format("holds \"{}\", which is not a time; 0 is used", text), "0");
  return 0;
}

}  // namespace

double GameManager::GetTimeLastReward() { return ReadInstant(kLastRewardKey); }

void GameManager::SaveTimeLastReward(double seconds) {
  Preferences::SetString(kLastRewardKey, std::to_string(std::llrint(seconds)));
  Preferences::Save();
}

void GameManager::LoadSignin() {
  sNextSigninTime = static_cast<std::int64_t>(ReadInstant(kNextSigninKey));
  sSigninTimes =
      Preferences::GetIntWithin(kSigninTimesKey, 0, 0, static_cast<int>(SigninTemplate::Dic().size()));
  MendSignin();
}

// A gift is never further away than the next midnight. One taken under a clock that ran ahead, and has since
// been put right, would otherwise wait for as long as the clock was wrong.
void GameManager::MendSignin() {
  const std::int64_t midnight = nextDay00Time();
  if (sNextSigninTime <= midnight) return;
  Log::Warning("The next gift was due {} s after the next midnight; it is due at midnight.",
               sNextSigninTime - midnight);
  sNextSigninTime = midnight;
  Preferences::SetString(kNextSigninKey, std::to_string(sNextSigninTime));
  Preferences::Save();
}

int GameManager::signinTimes() { return sSigninTimes; }

void GameManager::SetSigninTimes(int times) {
  sSigninTimes = times;
  sNextSigninTime = nextDay00Time();
  onSignin();
  Preferences::SetString(kNextSigninKey, std::to_string(sNextSigninTime));
  Preferences::SetInt(kSigninTimesKey, times);
  Preferences::Save();
}

int GameManager::signinRemainingTimes() {
  MendSignin();
  return static_cast<int>(std::clamp<std::int64_t>(sNextSigninTime - nowTime(), 0, INT_MAX));
}

bool GameManager::canSignin() { return signinRemainingTimes() == 0; }

std::int64_t GameManager::nowTime() { return static_cast<std::int64_t>(GPFUtils::GetSecondsByCurrentTime()); }

std::int64_t GameManager::nextDay00Time() { return (nowDay() + 1) * kSecondsPerDay; }

std::int64_t GameManager::nowDay() { return nowTime() / kSecondsPerDay; }

}  // namespace jv
