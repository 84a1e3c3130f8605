#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "tests/fuzz/Fuzz.h"

namespace jv {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// What a played round left: the guide done, four building steps, purchases, a sign-in, muted sound.
constexpr const char* kPlayedSave = R"({
  "2026-03-05": 1,
  "2026-03-07": 1,
  "Build02": 2,
  "Build04": 4,
  "FirstScene": 1,
  "FoodCount": 392,
  "IsBackgroundMute": 1,
  "IsSoundEffectMute": 1,
  "LastReward": "0",
  "OwedFood": 0,
  "OwedHappiness": 0,
  "PlayerID": "315043696",
  "TarnDataCreateRole": 1,
  "__next_signin_time__": "63908352000",
  "__signin__times__": 1,
  "_kw_total_online_time_": 373.4299621582031,
  "guideState": 9,
  "happiness": 105,
  "isBuildCloseClick": 1,
  "isBuildPromptShow": 1,
  "isBuildUpgrageClick": 1,
  "isClickMainSceneWorkBtn": 1,
  "isClickWorkBtnShow": 1,
  "isClickWorkPromptShow": 1,
  "isMainSceneBuildBtnClick": 1,
  "isWorkPromptShow": 1,
  "jade": 38980,
  "luckyDrawCount": 2037,
  "mg_UserId": "63908301600000-895547922",
  "randomStartSign": 2031,
  "tn_sw25": 1,
  "tn_sw300": 1,
  "tn_yb12000": 1,
  "tn_yb3000": 1
}
)";

// A save cut off as a crash in the middle of a write would leave it, were files not replaced whole.
constexpr const char* kTornSave = R"({"FirstScene": 1, "Build03": 5, "ja)";

// What the game stores under this key is set by every round below, so that each one saves.
constexpr const char* kChanged = "FuzzedRound";

// What each key reads as, as a player's next start would see it.
using Reading = std::map<std::string, std::optional<std::string>>;

Json Parse(const std::string& text) { return Json::parse(text, nullptr, /*allow_exceptions=*/false); }

// Whether the text is a save that holds a value: a member that is a number or a string.
bool HoldsValues(const Json& document) {
  return document.is_object() && std::ranges::any_of(document, [](const Json& value) {
           return value.is_number() || value.is_string();
         });
}

// Reads each key in every way that the game reads values.
Reading Read(const std::vector<std::string>& keys) {
  Reading reading;
  for (const std::string& key : keys) {
    Preferences::GetInt(key);
    Preferences::GetIntWithin(key, 1, 1, 6);
    Preferences::GetFloat(key);
    Preferences::GetString(key);
    reading[key] = Preferences::Describe(key);
  }
  return reading;
}

// Whether a file in the data folder holds these bytes.
bool IsKept(const std::string& bytes) {
  for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder::Path())) {
    if (DataFolder::Read(entry.path().filename()) == bytes) return true;
  }
  return false;
}

// Starts on these files, reads the keys and saves a change. A restart must then read the same.
Reading PlayOn(const std::optional<std::string>& current, const std::optional<std::string>& lastGood,
               const std::vector<std::string>& keys) {
  for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder::Path()))
    fs::remove_all(entry.path());
  if (current) Require(DataFolder::Write("prefs.json", *current));
  if (lastGood) Require(DataFolder::Write("prefs.json.bak", *lastGood));
  Preferences::Reload();
  Reading reading = Read(keys);
  Preferences::SetInt(kChanged, 1);
  Preferences::Save();
  Preferences::Reload();
  Require(Read(keys) == reading);
  return reading;
}

std::vector<std::string> KeysOf(const Json& document) {
  std::vector<std::string> keys;
  if (document.is_object()) {
    for (const auto& item : document.items()) {
      if (item.key() != kChanged) keys.push_back(item.key());
    }
  }
  return keys;
}

}  // namespace

std::vector<std::string> FuzzSeeds() {
  return {kPlayedSave,
          R"({"jade": 30.0, "FoodCount": 1e12, "happiness": -5, "Build02": [2], "Build03": 9,
              "LastReward": 7, "PlayerID": "", "guideState": 99, "luckyDrawCount": 4294967296,
              "_kw_total_online_time_": 1.5e-300})",
          "{}", kTornSave};
}

// The input is the only save, then the newest one over the played save, then the last good one under a torn
// save. Whatever it holds, no value that was read and no file that could not be used is lost.
void FuzzOne(const std::string& input) {
  const Json document = Parse(input);
  std::vector<std::string> keys = KeysOf(document);
  const std::vector<std::string> playedKeys = KeysOf(Parse(kPlayedSave));
  keys.insert(keys.end(), playedKeys.begin(), playedKeys.end());
  static const Reading played = PlayOn(kPlayedSave, std::nullopt, playedKeys);

  const Reading alone = PlayOn(input, std::nullopt, keys);
  Require(IsKept(input));

  const Reading overPlayed = PlayOn(input, kPlayedSave, keys);
  Require(IsKept(input));
  if (!HoldsValues(document)) {
    for (const auto& [key, value] : played) Require(overPlayed.at(key) == value);
  } else {
    Require(overPlayed == alone);
  }

  Require(PlayOn(kTornSave, input, keys) == alone);
  Require(IsKept(kTornSave) && IsKept(input));
}

}  // namespace jv
