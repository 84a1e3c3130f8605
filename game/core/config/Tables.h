#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/config/ConfigTable.h"

// The row classes of the nine tables, with their fields in column order. A column of text keys becomes two
// fields: `NameList` holds the texts in the player's language, and `Name` the first of them.

namespace jv {

// One step of a building, keyed by the building's number times 1000 plus the step.
struct BuildTemplate : ConfigTable<BuildTemplate> {
  static constexpr std::string_view kTable = "BuildTemplate";
  void Read(TemplateCsv& fields);

  std::string Type;  // "Build01" to "Build06", also the preference key of the level
  std::string Name;
  std::vector<std::string> NameList;
  int jadeCount = 0;  // the price
  int happiness = 0;
  std::string Icon;      // a sprite of the Build atlas
  std::string IconSize;  // "WIDTH_HEIGHT"
  std::string Info;
  std::vector<std::string> InfoList;
  std::string BgImage;  // the sprite "UI/" + BgImage
};

// The start values and the tuning of labour. The game reads the row "1001".
struct CommonConfigTemplate : ConfigTable<CommonConfigTemplate> {
  static constexpr std::string_view kTable = "CommonConfigTemplate";
  void Read(TemplateCsv& fields);

  int initialJade = 0;
  int initialFood = 0;
  int initialHappiness = 0;
  int readFixedConfingSum = 0;  // the number of scripted first spins
  int luckyDrawResetPara = 0;   // spins without a triple before one is guaranteed
  int GetOneJade = 0;
  int GetTwoJade = 0;
  int GetThreeJade = 0;
  int GetOneJadeCong = 0;
  int GetTwoJadeCong = 0;
  int GetThreeJadeCong = 0;
  int LuckyDrawTimeUnit = 0;  // minutes of one period of food regeneration
  int LuckyDrawFoodUnit = 0;  // the food that a period gives
  int LuckyDrawFoodMax = 0;   // where regeneration stops
  int LuckyDrawAddFood = 0;   // the food that three food faces pay
};

// The slot machine's draws: scripted results from 1001, face weights from 2001, guaranteed combinations from
// 3001, and from 4001 the happiness ladder (Config the least happiness, Weight the bonus in ten-thousandths).
struct LuckyDrawTemplate : ConfigTable<LuckyDrawTemplate> {
  static constexpr std::string_view kTable = "LuckyDrawTemplate";
  void Read(TemplateCsv& fields);

  int Weight = 0;
  std::string Config;
};

// The text of a reminder, keyed "notify:nextday", "notify:thirdday" or "notify:fourthday".
struct MessageTemplate : ConfigTable<MessageTemplate> {
  static constexpr std::string_view kTable = "MessageTemplate";
  void Read(TemplateCsv& fields);

  std::string text;
  std::vector<std::string> textList;
};

// The reward of one day; the table's order is the order of the days.
struct SigninTemplate : ConfigTable<SigninTemplate> {
  static constexpr std::string_view kTable = "SigninTemplate";
  void Read(TemplateCsv& fields);

  std::string icon;  // a sprite of the game atlas, or two joined by "|"
  int jadeRewardCount = 0;
  int foodRewardCount = 0;
};

// What a sound key plays.
struct SoundTemplate : ConfigTable<SoundTemplate> {
  static constexpr std::string_view kTable = "SoundTemplate";
  void Read(TemplateCsv& fields);

  std::string ClipPath;
  float Delay = 0;  // seconds
  float volume = 0;
  bool IsLoop = false;
};

// A pack of the store, keyed "jade01", "food01" and so on.
struct StoreTemplate : ConfigTable<StoreTemplate> {
  static constexpr std::string_view kTable = "StoreTemplate";
  void Read(TemplateCsv& fields);

  std::string iapID;
  std::string icon;  // a sprite of the game atlas
  int Count = 0;     // the jade or food that it gives
  std::string Price;
};

// A text in the player's language, keyed by its text key ("@4002"). Read it through LocalizedTexts.
struct StringTemplate : ConfigTable<StringTemplate> {
  static constexpr std::string_view kTable = "StringTemplate";
  void Read(TemplateCsv& fields);

  std::string text;
};

// One technology: "Framing" from 1001, "Industrial" from 2001, "Protocol" from 3001.
struct TechnologyTemplate : ConfigTable<TechnologyTemplate> {
  static constexpr std::string_view kTable = "TechnologyTemplate";
  void Read(TemplateCsv& fields);

  std::string Type;  // the branch, also the preference key of its level
  std::string Name;
  std::vector<std::string> NameList;
  int jadeCount = 0;  // the price
  int happiness = 0;
  std::string Icon;  // names the node's sprites in the tree
  std::string Info;
  std::vector<std::string> InfoList;
  std::string Image;  // the image of the detail popup
};

}  // namespace jv
