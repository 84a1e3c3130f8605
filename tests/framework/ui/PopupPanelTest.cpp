/*
 * Follows popups from opening to destruction, and the waiting overlay that blocks input. The
 * fixture opens the game's popup with callbacks that write words into one string, and puts a
 * button beneath it whose word would betray a tap that got through. Popups share a count of open
 * panels and static events, so some tests open several or close one twice. Most checks depend on
 * the half second of delay before the popup's content appears.
 */
#include "framework/ui/PopupPanel.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/input/Pointer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/audio/Sound2D.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/WaittingDialog.h"
#include "tests/support/TouchTest.h"

namespace jv {
namespace {

class PopupPanelTest : public TouchTest {
 protected:
  PopupPanelTest() {
    canvas.AddComponent<Sound2D>();
    SampleSound2D::OnKey2Audio = [](const std::string&) { return SampleSound2D::AudioInfo{"audio/tone"}; };
    below.RequireComponent<CustomButton>().onClick.Add(this, [this] { calls += "below "; });
  }

  // The game's own popup frame, whose close button hides it.
  Ref<PopupPanel> Open() {
    // The panel component is added to an instantiated frame, whose parts are then looked up by
    // name, so the frame must have a part called close.
    PopupPanel& panel = World::Instantiate("UI/Parts/Popup", &canvas).AddComponent<PopupPanel>();
    Part(panel, "close").RequireComponent<CustomButton>().onClick.Add(panel, [this, &panel] {
      calls += "button ";
      panel.Hide(Note("hidden "), true);
    });
    panel.onClose.Add(this, Note("closed "));
    // The content waits half a second before it pops in, which the tests count on when they act
    // earlier.
    panel.Show(Note("shown "), 0.5f);
    return panel;
  }
  static Node& Part(const Ref<PopupPanel>& panel, const char* name) {
    return *panel->node().FindDescendant(name);
  }
  Callback Note(const char* word) {
    return [this, word] { calls += word; };
  }

  // A button in a corner of the screen, under every popup's background.
  Node& below = Make(R"({"position": [-350, -600], "size": [50, 50],
                         "components": {"Image": {"hit": true}, "CustomButton": {}}})",
                     &canvas);
  std::string calls;
};

TEST_F(PopupPanelTest, ItPopsInAndClosesOnItsBackgroundInRealTime) {
  // With game time standing still, the popup can only get on if its animations run in real time.
  Time::timeScale = 0;
  const Ref<PopupPanel> panel = Open();
  RunFor(0.25);
  EXPECT_NEAR(Part(panel, "bg").RequireComponent<Image>().alpha(), 0.5, 0.001);
  // The background is already fading in while the content still waits for its delay.
  EXPECT_EQ(Part(panel, "contain").transform.localScale.x, 0);
  // This tap lands on the background during the opening. It neither closes the popup nor reaches
  // the button below.
  Tap(below);
  RunFor(0.5);
  EXPECT_EQ(calls, "");
  RunFrames();
  EXPECT_EQ(calls, "shown ");

  panel->clickHidePanel = false;
  Tap(below);
  Tap(Part(panel, "contain"));
  EXPECT_TRUE(panel->isShowed);
  // Silence shows that neither tap was taken as a closing, which would play a sound.
  EXPECT_EQ(Loudness(), 0);

  panel->clickHidePanel = true;
  const Image& bg = Part(panel, "bg").RequireComponent<Image>();
  EXPECT_NEAR(bg.alpha(), 0.7, 0.001);
  Tap(below);
  EXPECT_TRUE(SampleSound2D::IsEffectPlaying("2006"));
  EXPECT_NEAR(Loudness(0.2), 1, 0.05);
  // The dimming clears in half a second, as the popup shrinks away.
  EXPECT_NEAR(bg.alpha(), 0.7 * (1 - 0.2 / 0.5), 0.03);
  EXPECT_TRUE(panel);
  RunFor(0.1);
  // The popup is gone after about 0.3 s, before the dimming would have cleared completely.
  EXPECT_FALSE(panel);
  EXPECT_EQ(calls, "shown closed ");
}

TEST_F(PopupPanelTest, OnlyTheLastCloseUnlocksTheGame) {
  PopupPanel::OnOpenPanel.Add(this, Note("opened "));
  PopupPanel::OnCloseAllPanel.Add(this, Note("all "));
  PopupPanel::onResourceBarCanClick.Add(this, [this](bool can) { calls += can ? "unlock " : "lock "; });
  const Ref<PopupPanel> first = Open();
  const Ref<PopupPanel> second = Open();
  first->Close();
  first->Close();
  // The second close of the same popup is ignored, and the closed word comes at once, without a
  // frame. Nothing unlocks, as one popup is still open.
  EXPECT_EQ(std::exchange(calls, {}), "opened lock opened lock closed ");
  second->Hide(Note("hidden "), false);
  RunFor(0.3);
  // The count reaches zero here, so unlocking and the all-closed event come first and the popup's
  // own callbacks after them. The word shown is missing since the closing came before the delay
  // was over.
  EXPECT_EQ(calls, "unlock all closed hidden ");
  EXPECT_FALSE(second);
}

TEST_F(PopupPanelTest, AClosingPopupClosesOnceAndTakesNoTaps) {
  const Ref<PopupPanel> panel = Open();
  RunFor(1);
  // Without hits on the background, a tap beside the content no longer ends there, so the later
  // tap below has to be kept out by the closing itself.
  Part(panel, "bg").RequireComponent<Image>().SetTakesHits(false);
  Tap(Part(panel, "close"));
  Tap(Part(panel, "close"));
  Tap(below);
  // Neither call may have any effect on a popup that is closing, so again and revived must not
  // appear.
  panel->Hide(Note("again "), true);
  panel->Show(Note("revived "), 0);
  RunFor(1);
  EXPECT_EQ(calls, "shown button closed hidden ");
  EXPECT_EQ(PopupPanel::popuPanelSum, 0);
}

TEST_F(PopupPanelTest, AClosingEndsThePopInAndThePressOfAFingerThatIsAlreadyDown) {
  const Ref<PopupPanel> panel = Open();
  // At 0.7 s the delay is over but the pop-in is not, so shown has not been called.
  RunFor(0.7);
  Down(Part(panel, "close"));
  // Makes sure that the press has landed, or the missing click would prove nothing.
  ASSERT_EQ(Pointer::lastPressed()->name, "close");
  panel->Hide(nullptr, true);
  Up();
  RunFor(1);
  EXPECT_EQ(calls, "closed ");
}

struct StagedPanel : PopupPanel {
  // The pieces pop in in the order of this list, the second after the first.
  std::vector<Node*> popupTransforms() const override {
    return {node().FindChild("first"), node().FindChild("second")};
  }
};

TEST_F(PopupPanelTest, AFrameAndPiecesEnterAtCreationAndWithoutContentItStaysOpen) {
  // There is no node called contain here, so showing and hiding have no content to work on:
  // neither callback runs and the panel does not start to close.
  Node& node = Make(R"({"children": [{"name": "frame"}, {"name": "first"}, {"name": "second"}]})", &canvas);
  const Ref<PopupPanel> panel = node.AddComponent<StagedPanel>();
  const Transform& frame = Part(panel, "frame").transform;
  // The frame starts 150 above its place as soon as the component exists, before any call to show
  // it.
  EXPECT_EQ(frame.localPosition(), Vec3(0, 150, 0));
  panel->Show(Note("shown "), 0);
  panel->Hide(Note("hidden "), true);
  RunFor(0.3);
  EXPECT_EQ(Part(panel, "first").transform.localScale.x, 1);
  EXPECT_NEAR(Part(panel, "second").transform.localScale.x, 0, 0.001);
  RunFor(0.4);
  EXPECT_EQ(Part(panel, "second").transform.localScale.x, 1);
  EXPECT_EQ(frame.localPosition(), Vec3(0));
  EXPECT_NEAR(frame.localRotation.w, 1, 1e-5);
  EXPECT_EQ(calls, "");
  EXPECT_FALSE(panel->isClosing());
}

TEST_F(PopupPanelTest, TheOneWaitingOverlayBlocksInputFromItsCreationUntilItHasFadedOut) {
  // Hiding must be possible before an overlay exists, and showing twice must not make a second
  // one.
  WaittingDialog::Hide();
  WaittingDialog::Show();
  WaittingDialog::Show();
  ASSERT_EQ(World::Root().GetComponentsInChildren<WaittingDialog>().size(), 1u);
  const Ref<Node> overlay = World::Find("WaittingDialog");
  Tap(below);
  WaittingDialog::Hide();
  RunFor(0.2);
  // Shown again in the middle of its fade-out, the overlay has to return to full opacity instead
  // of finishing the fade.
  WaittingDialog::Show();
  RunFor(0.5);
  EXPECT_EQ(overlay->RequireComponent<CanvasGroup>().alpha(), 1);
  EXPECT_EQ(calls, "");

  WaittingDialog::Hide();
  RunFor(0.15);
  EXPECT_THAT(overlay->RequireComponent<CanvasGroup>().alpha(),
              testing::AllOf(testing::Gt(0), testing::Lt(0.5)));
  RunFor(0.15);
  Tap(below);
  EXPECT_EQ(calls, "below ");

  WaittingDialog::Show();
  WriteAsset("scenes/Empty.json", R"({"nodes": []})");
  // The overlay has to survive a change of scene, although the new one has no nodes.
  World::LoadScene("Empty");
  RunFrames();
  EXPECT_NE(World::Find("WaittingDialog"), nullptr);
}

}  // namespace
}  // namespace jv
