/*
 * Checks how the game's text tables are parsed, searched and turned into the texts on screen. A
 * helper writes a table as an asset and resets the configuration, so that the next lookup reads
 * the new rows. The tests go from single fields to rows and keys, on to columns that refer to
 * other texts, and end with the choice of language and the pass that fills a tree of nodes.
 */
#include "game/core/config/Tables.h"

#include <gmock/gmock.h>

#include "engine/host/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "game/core/config/LocalizedTexts.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TablesTest : public EngineTest {
 protected:
  void WriteTable(const std::string& name, const std::vector<std::string>& rows) {
    // The row mark goes between the rows and not after the last one, so an empty string in the
    // list becomes an empty row in the text.
    WriteAsset("tables/" + name + ".txt", fmt::to_string(fmt::join(rows, "%-%\n")));
    ConfigManager::Reset();
  }
};

template <class Rows>
std::vector<std::string> KeysOf(const Rows& rows) {
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (const auto* row : rows) keys.push_back(row->key);
  return keys;
}

TEST(TemplateCsvTest, AMalformedFieldReadsAsZeroOrFalse) {
  // A field counts as a whole or not at all: "12x" gives 0 and not 12, and 2147483648, one more
  // than an int can hold, gives 0 and not the nearest end. Spaces and tabs around a number do no
  // harm.
  const std::pair<const char*, int> integers[] = {{" -12\t", -12},   {"+7", 7},  {"-2147483648", INT_MIN},
                                                  {"2147483648", 0}, {"12x", 0}, {"1.5", 0},
                                                  {"+-1", 0},        {"", 0}};
  for (const auto& [text, value] : integers) EXPECT_EQ(TemplateCsv(text).Integer(), value) << text;
  // A decimal comma is not accepted, and neither are "nan" and "inf", so a table cannot bring in a
  // number that spoils later sums.
  const std::pair<const char*, float> decimals[] = {
      {" 0.5 ", 0.5f}, {"2", 2}, {"0,5", 0}, {"nan", 0}, {"inf", 0}};
  for (const auto& [text, value] : decimals) EXPECT_EQ(TemplateCsv(text).Decimal(), value) << text;
  EXPECT_TRUE(TemplateCsv(" TRUE ").Boolean());
  EXPECT_FALSE(TemplateCsv("1").Boolean());
  // The row mark ends a row only when the line feed follows it directly. With a carriage return in
  // between, the text stays one row.
  EXPECT_EQ(TemplateCsv::SplitRows("a%-%\r\nb").size(), 1u);
}

TEST_F(TablesTest, RowsAreFoundByKeyAndByPrefixInTheOrderOfTheText) {
  WriteTable("LuckyDrawTemplate", {"10:3%^%1%^% a %^%beyond", "100%^%2%^%", "10%^%3%^%", "a:b%^%4%^%"});
  // Two arguments are joined with a colon, so this finds the row "10:3". The spaces around the
  // text are kept, and the extra fourth field of that row is ignored.
  EXPECT_EQ(LuckyDrawTemplate::Tem(10, 3)->Config, " a ");
  EXPECT_EQ(LuckyDrawTemplate::Tem(100)->Weight, 2);
  EXPECT_EQ(LuckyDrawTemplate::Tem("a", "b")->Weight, 4);
  EXPECT_EQ(LuckyDrawTemplate::Tem("A:b"), nullptr);
  EXPECT_THAT([] { LuckyDrawTemplate::Require(7); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("LuckyDrawTemplate has no row \"7\"")));
  // The prefix ends at the colon: 10 brings "10:3" and "10" itself, but not "100".
  EXPECT_THAT(KeysOf(LuckyDrawTemplate::Lis(10)), ElementsAre("10:3", "10"));
  EXPECT_THAT(KeysOf(LuckyDrawTemplate::Lis()), ElementsAre("10:3", "100", "10", "a:b"));
}

TEST_F(TablesTest, ABadRowFailsOneLookupAndKeepsTheRowsBeforeIt) {
  // The second row is in turn empty, short of its text column, and a repeat of the first key.
  for (const std::string bad : {"", "@2", "@1%^%again"}) {
    WriteTable("StringTemplate", {"@1%^%one", bad, "@3%^%three"});
    EXPECT_THAT([] { StringTemplate::Tem("@1"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("StringTemplate, row 2")));
    // The lookup above failed even though its own row was good. The failure comes only once: now
    // the rows before the bad one are there, and the row after it is not.
    EXPECT_THAT(KeysOf(StringTemplate::Dic()), ElementsAre("@1"));
  }
}

TEST_F(TablesTest, AHeldRowOutlivesTheNextParse) {
  WriteTable("StringTemplate", {"@1%^%old"});
  const StringTemplate* held = StringTemplate::Tem("@1");
  StringTemplate::SetSerializeCsv("@1%^%new");
  EXPECT_EQ(StringTemplate::Tem("@1")->text, "new");
  // The pointer was taken before the second parse, so reading it is valid only because the old row
  // is kept.
  EXPECT_EQ(held->text, "old");
}

TEST_F(TablesTest, AColumnOfTextKeysHoldsTheirTexts) {
  WriteTable("StringTemplate", {"@1%^%one", "@2%^%two"});
  WriteTable("MessageTemplate", {"gaps%^%,@2,,@1", "absent%^%@9,@1, @2", "none%^%"});
  // Empty entries between the commas are dropped, and the single text is the first one of the
  // list.
  EXPECT_THAT(MessageTemplate::Tem("gaps")->textList, ElementsAre("two", "one"));
  EXPECT_EQ(MessageTemplate::Tem("gaps")->text, "two");
  // A key without a row gives an empty text and keeps its place. Spaces belong to the key, so "
  // @2" is not found either.
  EXPECT_THAT(MessageTemplate::Tem("absent")->textList, ElementsAre("", "one", ""));
  EXPECT_EQ(MessageTemplate::Tem("none")->text, "");
}

TEST_F(TablesTest, TheLanguageAndTheHookChooseTheStringTable) {
  WriteTable("StringTemplate", {"@1%^%default"});
  WriteTable("StringTemplate_Chinese", {"@1%^%简"});
  WriteTable("StringTemplate_ChineseTraditional", {"@1%^%繁"});
  const auto textIn = [](const char* language) {
    SystemLanguage::Set(language);
    // The reset has to follow the change of language, because a table that was already parsed
    // would otherwise answer with the old texts.
    ConfigManager::Reset();
    return LocalizedTexts::GetText("@1");
  };
  EXPECT_EQ(textIn("Japanese"), "default");
  EXPECT_FALSE(LocalizedTexts::IsChinese());
  EXPECT_EQ(textIn("ChineseSimplified"), "简");
  EXPECT_EQ(textIn("ChineseTraditional"), "简");
  // Without the hook the traditional language reads the simplified table, as the check above
  // shows. The hook changes the table's name and so leads to the traditional one.
  ConfigManager::onLanguageConvert = [](const std::string& name) { return name + "traditional"; };
  EXPECT_EQ(textIn("ChineseTraditional"), "繁");
  EXPECT_TRUE(LocalizedTexts::IsChinese());
}

TEST_F(TablesTest, TextsAreFilledInAndUnescapedOnlyOnRequest) {
  WriteTable("StringTemplate", {"@1%^%{1} of {0}%", R"(@2%^%\u3000a\nb\n)"});
  EXPECT_EQ(LocalizedTexts::GetText("@1", 12.5f, "half"), "half of 12.5%");
  // One argument cannot fill two places, so the text comes back unfilled and the log gets a line,
  // but nothing is thrown.
  EXPECT_EQ(LocalizedTexts::GetText("@1", 1), "{1} of {0}%");
  EXPECT_EQ(Logged("cannot be filled in"), 1);
  EXPECT_EQ(LocalizedTexts::GetText("@2"), R"(\u3000a\nb\n)");
  EXPECT_EQ(UnescapeText(LocalizedTexts::GetText("@2")), "　a\nb\n");
  EXPECT_EQ(LocalizedTexts::GetText("@404"), "@404");
  EXPECT_EQ(Logged("@404"), 1);
}

TEST_F(TablesTest, ThePassFillsTheActiveTextsThatAreNamedByAKey) {
  WriteTable("StringTemplate", {"@1%^%one"});
  // The four texts cover the cases: a name that is a key, a plain name, a key without a row, and a
  // key below an inactive node.
  Node& root = Make(R"({"name": "@1", "components": {"Text": {}}, "children": [
      {"name": "plain", "components": {"Text": {"text": "kept"}}},
      {"name": "@404", "components": {"Text": {}}},
      {"active": false, "children": [{"name": "@1", "components": {"Text": {"text": "hidden"}}}]}]})");
  AtTextLocalization(root);
  std::vector<std::string> texts;
  for (const Text* text : root.GetComponentsInChildren<Text>(Search::All)) texts.push_back(text->text());
  // The unknown key is shown as it is, and the text below the inactive node keeps its old content.
  EXPECT_THAT(texts, ElementsAre("one", "kept", "@404", "hidden"));

  Text& text = root.RequireComponent<Text>();
  LocalizedTexts::SetTextSizeByEnglish(text, 17);
  SystemLanguage::Set("ChineseSimplified");
  LocalizedTexts::SetTextSizeByEnglish(text, 40);
  // The size of 17 was set while the language was not Chinese. In Chinese the same call does
  // nothing, so 40 never arrives.
  EXPECT_EQ(text.fontSize(), 17);
}

}  // namespace
}  // namespace jv
