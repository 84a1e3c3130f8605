/*
 * Checks which seven days the sign-in panel shows, what its claim button does, and the gifts in
 * the shipped table. Slots turns the grid into one line of text, so a whole page can be compared
 * at once. The page tests replace the sign-in table and the number of claims before they open the
 * panel, because the panel takes its page from both.
 */
#include "game/panels/signin/SignPanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UGUIAtlas.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "tests/support/TouchTest.h"

namespace jv {
namespace {

using SignPanelTest = TouchTest;

// Each slot's amount, then any second one after a "&"; a "+" before it if it is claimed and a ">" if it is
// red; "-" for a hidden slot.
std::string Slots(const SignPanel& panel) {
  std::string slots;
  for (const auto& slot : panel.node().FindDescendant("grid")->children()) {
    if (slot->FindChild("getted")->activeSelf()) slots += "+";
    // A colour without any green counts as red, the mark of the day that is next.
    if (slot->FindChild("bg")->RequireComponent<Image>().color().g == 0) slots += ">";
    slots += slot->activeSelf() ? slot->FindDescendant("count")->RequireComponent<Text>().text() : "-";
    // Not each slot has a second count, and one that is there may be empty. The seventh shipped
    // day has both amounts and reads "500&40".
    if (const Node* second = slot->FindDescendant("count02")) {
      const std::string& amount = second->RequireComponent<Text>().text();
      if (!amount.empty()) slots += "&" + amount;
    }
    slots += " ";
  }
  return slots;
}

TEST_F(SignPanelTest, ShowsThePageOfTheNextRow) {
  // A page holds seven days and turns as soon as its last gift is claimed, so 7 claims of 14 show
  // days 8 to 14. When all are claimed there is no next day, and the last page stays with
  // everything marked.
  const struct {
    int rows;
    int claims;
    const char* slots;
  } cases[] = {
      {14, 0, ">1 2 3 4 5 6 7 "},      {14, 6, "+1 +2 +3 +4 +5 +6 >7 "},
      {14, 7, ">8 9 10 11 12 13 14 "}, {14, 14, "+8 +9 +10 +11 +12 +13 +14 "},
      {9, 8, "+8 >9 - - - - - "},      {9, 9, "+8 +9 - - - - - "},
  };
  GameManager::Init();
  SignPanel& shipped = SignPanel::ShowPanel(canvas);
  EXPECT_EQ(Slots(shipped), ">100 10 150 15 250 25 500&40 ");
  shipped.Close();
  for (const auto& each : cases) {
    std::string table;
    for (int day = 1; day <= each.rows; ++day) {
      // The separator stands before each row but the first, so the table doesn't end in an empty
      // one. Day 2 adds "%-%", a line break and "2%^%sign_rice%^%0%^%2", whose last field is the
      // amount shown.
      table += fmt::format("{1}{0}%^%sign_rice%^%0%^%{0}", day, day == 1 ? "" : "%-%\n");
    }
    SigninTemplate::SetSerializeCsv(table);
    GameManager::SetSigninTimes(each.claims);
    SignPanel& panel = SignPanel::ShowPanel(canvas);
    EXPECT_EQ(Slots(panel), each.slots);
    panel.Close();
  }
  // Only the two cases with nine rows have empty slots, and each of them logs the first missing
  // day once.
  EXPECT_EQ(Logged("hides day 10"), 2);
}

TEST_F(SignPanelTest, AClaimThatIsNoLongerDuePaysNothing) {
  GameManager::Init();
  const Node& panel = SignPanel::ShowPanel(canvas).node();
  RunFor(1);
  // The count is set behind the open panel, so its button still offers a claim that is no longer
  // due. The tap must check again, pay nothing and show the remaining time.
  GameManager::SetSigninTimes(0);
  Tap(*panel.FindDescendant("get"));
  EXPECT_EQ(GameManager::signinTimes(), 0);
  EXPECT_TRUE(panel.FindDescendant("remainingTime")->activeSelf());
}

TEST_F(SignPanelTest, TheShippedGiftsFitTheirSlots) {
  const auto rows = SigninTemplate::Lis();
  EXPECT_EQ(rows.size(), 28u);
  for (std::size_t day = 1; day <= rows.size(); ++day) {
    const SigninTemplate& row = *rows[day - 1];
    const std::size_t rewards = day % 7 == 0 ? 2 : 1;
    // Each comparison counts as 0 or 1, so the sum is the number of kinds of reward and not their
    // amount. Days 7, 14, 21 and 28 have both jade and food, the others one of them.
    EXPECT_EQ((row.jadeRewardCount > 0) + (row.foodRewardCount > 0), rewards) << row.key;
    const auto icons = Split(row.icon, "|");
    EXPECT_EQ(icons.size(), rewards) << row.key;
    for (const auto& icon : icons) {
      EXPECT_TRUE(UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::game, std::string(icon))) << icon;
    }
  }
}

}  // namespace
}  // namespace jv
