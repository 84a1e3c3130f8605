/*
 * Plays the build panel by touch in a running village and reads the outcome from node texts,
 * sprites, saved preferences and the reported event. A test first sets jade and building levels
 * through EnterWith, then opens the panel from the menu button or from a building, and taps its
 * rows or its upgrade button. The seconds given to Tap matter: a short wait catches the card in
 * the middle of its fade, while the default of two seconds lets it settle. The helpers that read
 * the list and the card look their nodes up at each call, so the panel has to be open by then.
 */
#include "game/economy/buildings/BuildPanel.h"

#include "engine/storage/DataFolder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/app/KwApplicationStandaloneImp.h"
#include "framework/ui/UGUIAtlas.h"
#include "tests/game/economy/buildings/BuildingsTest.h"

namespace jv {
namespace {

class BuildRecorder : public KwApplicationStandaloneImp {
 public:
  // Reports are appended, so a second one for the same purchase would show as a longer string.
  static inline std::string events;

  void AnalyticsCustom(const std::string& name,
                       const std::optional<AnalyticsParameters>& parameters) override {
    if (name == "UEvent_Build") events += ParameterText(parameters).value();
  }
};

// A base, since the application must be chosen before the village's fixture starts it.
struct OnBuildRecorder {
  OnBuildRecorder() { GameApplication::StandOn<BuildRecorder>(); }
};

// Bases are constructed from left to right, so OnBuildRecorder has to stay in front of
// BuildingsTest.
class BuildPanelTest : public OnBuildRecorder, public BuildingsTest {
 protected:
  static const BuildTemplate& Step(int rowKey) { return BuildTemplate::Require(rowKey); }
  static std::string TextOf(const char* name, const Node& below = popupLayer()) {
    return below.FindDescendant(name)->RequireComponent<Text>().text();
  }
  static float ListPosition() {
    return Named("buildLayer").RequireComponent<ScrollView>().horizontalNormalizedPosition();
  }
  // The rows whose mark of this name is shown.
  static std::string Marked(const char* mark) {
    // Keeps the last character of each marked row's name, in list order: Build03 and Build05 give
    // "35", and no mark at all gives an empty string.
    std::string rows;
    for (const auto& row : Named("Content").children()) {
      if (row->FindDescendant(mark)->activeSelf()) rows += row->name.back();
    }
    return rows;
  }
  static int LitStars() {
    // An unlit star is an Image too, so the stars are told apart by the sprite they show.
    const auto lit = UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::Build, "build_star");
    int count = 0;
    for (const Image* star : Named("infoStar").GetComponentsInChildren<Image>())
      count += star->sprite() == lit;
    return count;
  }
  static Node& CloseButton() { return *Named("BuildPanel").FindDescendant("close"); }
};

TEST_F(BuildPanelTest, TheMenuOpensItOnTheFirstAffordableBuildingAndRunsTheListThrough) {
  // Level 6 is a full building, which leaves Build03 and Build05 for sale; the first of them gets
  // selected.
  EnterWith(kPlenty, {{"Build01", 6}, {"Build02", 6}, {"Build04", 6}, {"Build06", 6}});
  Tap(Named("buildBtn"), 0.95);
  // Less than a second after the tap the list is still about halfway through its run, and a second
  // later it rests at its start.
  EXPECT_NEAR(ListPosition(), 0.5, 0.2);
  RunFor(1);
  EXPECT_EQ(ListPosition(), 0);
  EXPECT_EQ(Marked("canUpgrade"), "35");
  EXPECT_EQ(Marked("seleted"), "3");

  Tap(CloseButton());
  GameManager::SetJade(0);
  Tap(Named("buildBtn"));
  EXPECT_EQ(Marked("canUpgrade"), "");
  // Without jade no building is affordable, so the selection falls back to the first row, even
  // though Build01 is full.
  EXPECT_EQ(Marked("seleted"), "1");
}

TEST_F(BuildPanelTest, ATappedBuildingIsSelectedWithItsRowInView) {
  // The expected scroll positions depend on how much of the list fits the width, so the screen
  // size is fixed.
  Screen::SetSize(1080, 1920);
  const std::pair<const char*, float> cases[] = {{"Build01", 0},    {"Build02", 0}, {"Build03", 0.3f},
                                                 {"Build04", 0.6f}, {"Build05", 1}, {"Build06", 1}};
  for (const auto& [key, position] : cases) Preferences::SetInt(key, 2);
  EnterWith(0);
  for (const auto& [key, position] : cases) {
    SCOPED_TRACE(key);
    Tap(Building(key));
    // Adding 6 to the pointer skips "Build0" and leaves the digit, so "Build03" is compared as
    // "3".
    EXPECT_EQ(Marked("seleted"), key + 6);
    // Rows near either end cannot be centred, so the position stays at 0 for the first two and at
    // 1 for the last two.
    EXPECT_NEAR(ListPosition(), position, 0.001);
    EXPECT_GE(OnScreen(Row(key)).min.x, 0);
    EXPECT_LE(OnScreen(Row(key)).max.x, Screen::size().x);
    Tap(CloseButton());
  }
}

TEST_F(BuildPanelTest, OnlyAnotherBuildingFadesTheCardAndADragSelectsNone) {
  EnterWith(0);
  Tap(Named("buildBtn"));
  const auto& card = Named("infoDialog").RequireComponent<CanvasGroup>();
  // Build01 is already selected, because there is no jade, so tapping it must not start a fade.
  Tap(Row("Build01"), 0.1);
  EXPECT_EQ(card.alpha(), 1);
  Tap(Row("Build02"), 0.1);
  EXPECT_LT(card.alpha(), 0.5);
  // The card takes its new texts only after it has faded out, so it still names the first building
  // here.
  EXPECT_EQ(TextOf("infoName"), Step(1001).Name);

  // Back again before the fade has ended.
  Tap(Row("Build01"));
  // Returning to Build01 must also drop the pending change to Build02, or the card would show the
  // wrong name after the wait.
  EXPECT_EQ(card.alpha(), 1);
  EXPECT_EQ(TextOf("infoName"), Step(1001).Name);

  // A finger that moves before it lifts scrolls the list, and its release must not count as a tap
  // on the row.
  Drag(Row("Build03"), -150);
  EXPECT_GT(ListPosition(), 0);
  EXPECT_EQ(Marked("seleted"), "1");
}

TEST_F(BuildPanelTest, ASaleIsOneSaveAndThePanelComesBackWithTheNextStep) {
  // The jade is exactly the price of the first step, so the sale has to leave zero.
  EnterWith(Step(2001).jadeCount);
  Tap(Named("buildBtn"));
  Tap(Row("Build02"));
  EXPECT_EQ(TextOf("infoUpgradeTex"), "Build");
  EXPECT_EQ(TextOf("infoJadeTex"), GameManager::KM(Step(2001).jadeCount));
  EXPECT_EQ(LitStars(), 1);
  // Puts the current state into prefs.json, so that the sale's own save moves precisely this text
  // to the backup. A second save would replace the backup with a state from the middle of the
  // sale.
  Preferences::Save();
  const auto saveBefore = DataFolder::Read("prefs.json");

  // No waiting here: the sale must be saved at once and not at the end of the animation.
  Tap(Named("infoUpgrade"), 0);
  EXPECT_EQ(Saved("jade"), "0");
  // The stored level is the step to be built next, so buying step 2001 stores 2, and the panel
  // then shows step 2002.
  EXPECT_EQ(Saved("Build02"), "2");
  EXPECT_EQ(DataFolder::Read("prefs.json.bak"), saveBefore) << "a save came in between";
  EXPECT_EQ(BuildRecorder::events, fmt::format("ID#%#2001#%#Level#%#1#%#Cost#%#{}", Step(2001).jadeCount));
  // Input stays off while the building goes up, and comes back only with the panel.
  RunFor(3);
  EXPECT_FALSE(IsInputOn());

  RunFor(1.2);
  EXPECT_TRUE(IsInputOn());
  EXPECT_EQ(Named("contain").transform.anchoredPosition.y, 0);
  EXPECT_EQ(TextOf("level", Row("Build02")), Step(2002).Name + "(Lv.2)");
  EXPECT_EQ(TextOf("infoName"), Step(2002).Name);
  EXPECT_EQ(TextOf("infoHappiness"), "Happiness+" + GameManager::KM(Step(2002).happiness));
  EXPECT_EQ(TextOf("infoUpgradeTex"), "Upgrade");
  EXPECT_EQ(LitStars(), 2);
}

TEST_F(BuildPanelTest, AFullBuildingSellsNothingEvenWhileTheCardFadesToIt) {
  EnterWith(kPlenty, {{"Build02", 6}});
  Tap(Named("buildBtn"));
  // With no wait the card still shows Build01, which is for sale, so its upgrade button can be
  // pressed although Build02 is already the selected one.
  Tap(Row("Build02"), 0);
  ASSERT_TRUE(Named("infoUpgrade").activeSelf());
  Tap(Named("infoUpgrade"));
  EXPECT_EQ(GameManager::jade(), kPlenty);
  // The build panel is the one popup counted, so the refused tap has opened no other.
  EXPECT_EQ(PopupPanel::popuPanelSum, 1);

  // Level 6 has no step of its own, so a full building goes on showing its fifth.
  EXPECT_EQ(TextOf("level", Row("Build02")), Step(2005).Name + "(Max)");
  EXPECT_EQ(LitStars(), 5);
  EXPECT_TRUE(Named("fullLevel").activeSelf());
  EXPECT_FALSE(Named("infoUpgrade").activeSelf());
  EXPECT_FALSE(Named("infoJade").activeSelf());
}

TEST_F(BuildPanelTest, OneJadeShortOpensThePopupWhoseClosingRedrawsTheMarks) {
  EnterWith(Step(1001).jadeCount - 1);
  Tap(Named("buildBtn"));
  Tap(Named("infoUpgrade"));
  EXPECT_EQ(Saved("jade"), std::to_string(Step(1001).jadeCount - 1));
  EXPECT_EQ(Saved("Build01"), "none");

  // Changing the jade behind the open popup draws nothing by itself; closing the popup brings the
  // marks up to date.
  GameManager::SetJade(kPlenty);
  Tap(*Named("NotEnoughJadePanel").FindDescendant("close"));
  EXPECT_EQ(Marked("canUpgrade"), "123456");
}

}  // namespace
}  // namespace jv
