/*
 * Plays the four story pages by waiting, tapping and pressing a key, and reads the outcome from
 * the page state machine, the bubbles' alpha, the panels' positions and the blur material. The
 * fixture's Open loads the scene and finds the StoryScene afresh, so it must be called again
 * before a test plays the story a second time. Most timing checks go through SecondsUntil, which
 * steps frames until a condition holds and so also moves the story on for whatever follows.
 */
#include "game/core/story/StoryScene.h"

#include <gmock/gmock.h>

#include "engine/host/Screen.h"
#include "engine/host/SystemLanguage.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/loading/LoadingScene.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class StorySceneTest : public EngineTest {
 protected:
  StorySceneTest() {
    WriteAsset("scenes/MainScene.json", R"({"nodes": [{"name": "village"}]})");
    Open();
  }

  void Open() {
    World::LoadScene("StoryScene");
    RunFrames(2);
    story = World::FindComponent<StoryScene>();
  }

  static void Tap() {
    Pointer::Press(Screen::size() / 2.0f);
    Pointer::Release(Screen::size() / 2.0f);
    RunFrames();
  }

  static void PressA() {
    Keyboard::Press('a');
    RunFrames();
  }

  std::string Page() const { return story->mLiteFSM->CurState()->Name; }
  Node& Named(const char* name) const { return *story->node().FindDescendant(name); }
  float Blur() const { return story->backMat->GetFloat("_Size"); }
  float BubbleOf(const char* name) const {
    return Named(name).FindChild("bubble")->RequireComponent<CanvasGroup>().alpha();
  }
  // The exact comparisons are meant: a panel still sliding or a bubble still fading does not count
  // as standing.
  bool Stands(const char* panel) const {
    return Named(panel).transform.anchoredPosition.x == 0 && BubbleOf(panel) == 1;
  }

  template <class Condition>
  static double SecondsUntil(Condition reached) {
    // The cap keeps a condition that never comes true from hanging the run. The time returned is
    // then that of 2000 frames, which the callers that compare it with a few seconds will report.
    int frames = 0;
    for (; !reached() && frames < 2000; ++frames) RunFrames();
    return frames * kFrame;
  }
  double SecondsUntilPage(const std::string& page) const {
    return SecondsUntil([&] { return Page() == page; });
  }

  Ref<StoryScene> story;
};

TEST_F(StorySceneTest, LeftAloneEachPageTakesItsTimeAndBlursTheOneBefore) {
  EXPECT_EQ(BubbleOf("page01"), 0);
  // The first bubble fades in from half a second on, over 0.3 s.
  EXPECT_NEAR(SecondsUntil([&] { return BubbleOf("page01") > 0; }), 0.5, 0.05);
  EXPECT_NEAR(SecondsUntil([&] { return BubbleOf("page01") == 1; }), 0.3, 0.05);
  // The page lasts 3 s in all, of which the two waits above have used 0.5 s and 0.3 s.
  EXPECT_NEAR(SecondsUntilPage("page02"), 3 - 0.8, 0.1);
  EXPECT_EQ(BubbleOf("page01"), 1);
  RunFor(0.25);
  // A quarter of a second into the turn the blur is about half of its final 30.
  EXPECT_NEAR(Blur(), 15, 1.5);
  RunFor(0.75);
  EXPECT_EQ(Named("page01").RequireComponent<RawImage>().material->GetFloat("_Size"), 30);
  EXPECT_NEAR(Named("page01").RequireComponent<RawImage>().color().g, 161 / 255.0, 1e-4);
  EXPECT_FALSE(Named("page02").FindChild("back")->activeSelf());

  EXPECT_NEAR(SecondsUntil([&] { return Stands("2-2"); }), 2.2, 0.1);
  EXPECT_NEAR(SecondsUntilPage("page03"), 2, 0.1);
  EXPECT_LT(Blur(), 2);
  EXPECT_TRUE(Named("page02").FindChild("back")->activeSelf());

  SecondsUntil([&] { return Stands("3"); });
  EXPECT_EQ(Named("page02Mask").RequireComponent<Image>().color(), kBlack.WithAlpha(0.5f));
  EXPECT_NEAR(SecondsUntilPage("page04"), 2, 0.1);
  EXPECT_TRUE(Named("page03").FindChild("back")->activeSelf());

  // The tap completes the last bubble, yet loading still starts only after about 2.9 s.
  Tap();
  EXPECT_NEAR(SecondsUntil([] { return LoadingScene::Loading; }), 2.9, 0.1);
  EXPECT_EQ(BubbleOf("page04"), 1);
}

TEST_F(StorySceneTest, TheFirstPageTakesOneTap) {
  Tap();
  EXPECT_EQ(BubbleOf("page01"), 1);
  RunFor(0.6);
  Tap();
  // The first tap sets the turn about 0.8 s ahead. The second comes 0.6 s later and neither
  // hastens nor restarts it, which leaves 0.2 s.
  EXPECT_NEAR(SecondsUntilPage("page02"), 0.2, 0.1);
}

TEST_F(StorySceneTest, EachTapCompletesOnePanelAndADoubleTapCountsOnce) {
  SecondsUntilPage("page02");
  // The panels are listed in the order in which taps complete them, one list for page02 and one
  // for page03.
  for (const std::vector<const char*>& panels : {std::vector{"2-1", "2-2"}, std::vector{"1", "2", "3"}}) {
    const std::string page = Page();
    for (const char* panel : panels) {
      EXPECT_FALSE(Stands(panel)) << panel;
      Tap();
      EXPECT_TRUE(Stands(panel)) << panel;
      RunFor(0.3);
      // This tap follows the last by 0.3 s and must be ignored. If it counted, the next panel
      // would already stand at the top of the loop, or the page would have turned after the last
      // one.
      Tap();
      RunFor(0.25);
      EXPECT_EQ(Page(), page);
    }
    Tap();
    // Long enough for the page to turn and for the next page's first tap to count again.
    RunFor(0.55);
    EXPECT_NE(Page(), page);
  }
}

// The periods put taps into slides, into the fades of bubbles and into the pauses.
TEST_F(StorySceneTest, NoRhythmOfTapsTurnsBackOrLeavesABubbleHalfShown) {
  // The periods run from 1, a tap in every frame, to 218 frames.
  for (int period = 1; period <= 220; period += 7) {
    SCOPED_TRACE(period);
    std::vector<std::string> pages;
    for (int frame = 1; !LoadingScene::Loading && frame < 2000; ++frame) {
      // Tap runs frames by the same call as the other branch, so the frame count holds either way.
      frame % period == 0 ? Tap() : RunFrames();
      if (pages.empty() || pages.back() != Page()) pages.push_back(Page());
    }
    EXPECT_THAT(pages, testing::ElementsAre("page01", "page02", "page03", "page04"));
    for (const char* panel : {"2-1", "2-2", "1", "2", "3"}) EXPECT_TRUE(Stands(panel)) << panel;
    // The change to the next scene has to finish before the story is opened for another period.
    SecondsUntil([] { return !LoadingScene::Loading; });
    Open();
  }
}

TEST_F(StorySceneTest, ATapDuringABubblesFadeLeavesNoSecondChainRunning) {
  SecondsUntil([&] { return BubbleOf("1") > 0; });
  Tap();
  SecondsUntil([&] { return Stands("3"); });
  // Waits for the turn or for the state to leave 4, whichever comes first. A second chain would
  // move the state on while the page is still page03, and the check below would then fail.
  SecondsUntil([&] { return Page() != "page03" || story->page03State->state != 4; });
  EXPECT_EQ(Page(), "page04");
}

TEST_F(StorySceneTest, ATapInTheFrameOfATurnDoesNotLeadBack) {
  // The page is asked for, but not yet entered, when the tap lands.
  story->mLiteFSM->SetNextState("page02");
  // Called directly because Tap runs frames, in which the requested page could be entered first.
  story->OnClickScene();
  RunFrames();
  // Two presses complete the panels 2-1 and 2-2, and the third turns the page. Left alone, page02
  // takes about 5.2 s, so reaching page03 within 1.5 s proves that the presses counted.
  for (int i = 0; i < 3; ++i) PressA();
  RunFor(1.5);
  EXPECT_EQ(Page(), "page03");
}

TEST_F(StorySceneTest, TheKeyASkipsOnTheSecondPageOnly) {
  PressA();
  EXPECT_EQ(BubbleOf("page01"), 0);
  SecondsUntilPage("page02");
  PressA();
  EXPECT_TRUE(Stands("2-1"));
  SecondsUntilPage("page03");
  PressA();
  EXPECT_FALSE(Stands("1"));
}

TEST_F(StorySceneTest, OnlyChineseKeepsTheFirstBubblesSize) {
  EXPECT_EQ(Named("@11001").RequireComponent<Text>().fontSize(), 22);
  SystemLanguage::Set("ChineseSimplified");
  // The size is checked on a newly opened scene, because the language was changed after the first
  // one had been set up.
  Open();
  EXPECT_EQ(Named("@11001").RequireComponent<Text>().fontSize(), 28);
}

}  // namespace
}  // namespace jv
