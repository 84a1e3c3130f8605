/*
 * Checks the fingers and prompts that lead a new player through the guide in the real village
 * scene. Each test enters at a step of the guide and looks at which finger moves, where it points
 * and what happens to a prompt when it closes. The helpers judge by what is visible, so a finger
 * counts only when it is active, opaque and looping, and it points at a button when its centre
 * lies inside it.
 */
#include "game/core/guide/GuidePromptPanel.h"

#include "engine/animation/Skeleton.h"
#include "tests/game/core/VillageTest.h"

namespace jv {
namespace {

class GuidePromptPanelTest : public VillageTest {
 protected:
  static GuidePromptPanel* prompt() { return World::FindComponent<GuidePromptPanel>(); }
  static bool Taps(const char* finger) {
    const auto& skeleton = Named(finger).RequireComponent<SkeletonGraphic>();
    return skeleton.isActiveAndEnabled() && skeleton.alpha() == 1 && skeleton.loops();
  }
  static bool PointsAt(const char* finger, const char* button) {
    return OnScreen(Named(button)).Contains(OnScreen(Named(finger)).center());
  }
};

TEST_F(GuidePromptPanelTest, EachStepShowsItsOwnFingerOrPromptAndNoOther) {
  for (int step = 1; step <= 8; ++step) {
    SCOPED_TRACE(step);
    Enter(step);
    // The steps in a panel point at the button that opens it.
    EXPECT_EQ(Taps("fingerBuild"), step <= 3);
    EXPECT_EQ(Taps("fingerWork"), step >= 6);
    EXPECT_EQ(prompt() != nullptr, step == 4 || step == 5);
    // This call may itself open a prompt, so it has to come after the check that looks for one.
    // Only at step 7 does it return a panel.
    EXPECT_EQ(GuidePromptPanel::ShowPanel(popupLayer()) != nullptr, step == 7);
  }
}

TEST_F(GuidePromptPanelTest, FingersAndArrowPointAtTheirTargetsOnEveryScreen) {
  for (const int height : {1440, 1920, 2520}) {
    SCOPED_TRACE(height);
    Screen::SetSize(1080, height);
    // The safe area leaves 100 pixels free at the bottom and 130 at the top, so the targets have
    // to be hit with the menu moved in from the edges as well.
    Screen::SetSafeArea({{0, 100}, {1080, height - 130}});
    Enter(5);
    EXPECT_TRUE(Taps("fingerSpine"));
    EXPECT_TRUE(PointsAt("fingerBuild", "buildBtn"));
    EXPECT_TRUE(PointsAt("fingerWork", "workBtn"));
    EXPECT_TRUE(PointsAt("fingerSpine", "workBtn"));
    // At this step a node lies over the work button and takes the touch, while the build button is
    // still reached directly.
    EXPECT_EQ(Pointer::HitTest(Pointer::PositionOf(Named("workBtn"))), &Named("finger"));
    EXPECT_EQ(Pointer::HitTest(Pointer::PositionOf(Named("buildBtn"))), &Named("buildBtn"));

    const Rect counter = OnScreen(Named("happinessBg"));
    const Rect arrow = OnScreen(Named("arrow"));
    // A height of 1 is the arrow's upper edge, so 1.5 is a point half an arrow above it, where the
    // counter has to be.
    EXPECT_TRUE(counter.Contains(arrow.At({0.5f, 1.5f})));
  }
}

TEST_F(GuidePromptPanelTest, APromptThatGivesWayBeforeItHasShownStillCloses) {
  Enter(7);
  int calls = 0;
  GuidePromptPanel::ShowPanel(popupLayer(), this, [&] { ++calls; });
  // The second popup opens before a frame has run, so the prompt has to give way without having
  // been shown. It must still move the guide on to 8 and call back exactly once.
  World::Instantiate("UI/Parts/Popup", &popupLayer()).AddComponent<PopupPanel>();
  RunFor(1);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_EQ(PopupPanel::popuPanelSum, 1);
  EXPECT_EQ(GameManager::guideState(), 8);
  EXPECT_EQ(calls, 1);
}

TEST_F(GuidePromptPanelTest, TheCallbackEndsWithThePanelThatAskedForIt) {
  Enter(7);
  Node& labourPanel = popupLayer().CreateChild("panel");
  GuidePromptPanel::ShowPanel(popupLayer(), labourPanel, [] { ADD_FAILURE(); })->Hide();
  // The owner goes after the prompt has begun to close. The callback must not run for it any more,
  // but the guide still moves on.
  labourPanel.Destroy();
  RunFor(1);
  EXPECT_EQ(GameManager::guideState(), 8);
}

}  // namespace
}  // namespace jv
