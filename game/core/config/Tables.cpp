/*
 * Fills the fields of each row class from one row of its table. TemplateCsv hands out the columns
 * from left to right, so the calls must stay in column order: leaving one out shifts every later
 * value into the wrong field. ConfigTable::Serialize has already taken the key when Read starts.
 * Columns of text keys go through ReadTexts, which replaces them with copies of the texts.
 */
#include "game/core/config/Tables.h"

#include "engine/core/Log.h"

namespace jv {
namespace {

void ReadTexts(TemplateCsv& fields, std::string& first, std::vector<std::string>& all) {
  for (const std::string& key : fields.List()) {
    // This may parse the string table while another table is still being parsed. Each row class
    // has its own static data, so the two do not mix.
    const StringTemplate* row = StringTemplate::Tem(key);
    if (!row) Log::Warning("A table names the text key {}; add it to the string tables", key);
    // An unknown key still adds an empty text, so that positions keep matching the column: three
    // keys with the second unknown give three entries, the middle one empty.
    all.push_back(row ? row->text : std::string());
  }
  // With no keys in the column, the first text stays empty.
  if (!all.empty()) first = all.front();
}

}  // namespace

void BuildTemplate::Read(TemplateCsv& fields) {
  Type = fields.Text();
  ReadTexts(fields, Name, NameList);
  jadeCount = fields.Integer();
  happiness = fields.Integer();
  Icon = fields.Text();
  IconSize = fields.Text();
  ReadTexts(fields, Info, InfoList);
  BgImage = fields.Text();
}

void CommonConfigTemplate::Read(TemplateCsv& fields) {
  initialJade = fields.Integer();
  initialFood = fields.Integer();
  initialHappiness = fields.Integer();
  readFixedConfingSum = fields.Integer();
  luckyDrawResetPara = fields.Integer();
  GetOneJade = fields.Integer();
  GetTwoJade = fields.Integer();
  GetThreeJade = fields.Integer();
  GetOneJadeCong = fields.Integer();
  GetTwoJadeCong = fields.Integer();
  GetThreeJadeCong = fields.Integer();
  LuckyDrawTimeUnit = fields.Integer();
  LuckyDrawFoodUnit = fields.Integer();
  LuckyDrawFoodMax = fields.Integer();
  LuckyDrawAddFood = fields.Integer();
}

void LuckyDrawTemplate::Read(TemplateCsv& fields) {
  Weight = fields.Integer();
  Config = fields.Text();
}

void MessageTemplate::Read(TemplateCsv& fields) { ReadTexts(fields, text, textList); }

void SigninTemplate::Read(TemplateCsv& fields) {
  icon = fields.Text();
  jadeRewardCount = fields.Integer();
  foodRewardCount = fields.Integer();
}

void SoundTemplate::Read(TemplateCsv& fields) {
  ClipPath = fields.Text();
  Delay = fields.Decimal();
  volume = fields.Decimal();
  IsLoop = fields.Boolean();
}

void StoreTemplate::Read(TemplateCsv& fields) {
  iapID = fields.Text();
  icon = fields.Text();
  Count = fields.Integer();
  Price = fields.Text();
}

// Takes the text as it stands; ReadTexts would look it up in this very table while it is being
// parsed.
void StringTemplate::Read(TemplateCsv& fields) { text = fields.Text(); }

// The columns run like those of BuildTemplate, but with no icon size between the icon and the
// info.
void TechnologyTemplate::Read(TemplateCsv& fields) {
  Type = fields.Text();
  ReadTexts(fields, Name, NameList);
  jadeCount = fields.Integer();
  happiness = fields.Integer();
  Icon = fields.Text();
  ReadTexts(fields, Info, InfoList);
  Image = fields.Text();
}

}  // namespace jv
