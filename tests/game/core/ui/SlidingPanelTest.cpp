/*
 * Drives a small panel built on SlidingPanel through its slide in, slide out and closing. The
 * callbacks of the panel and of the village menu event append words to one string, so a single
 * comparison checks which of them ran, how often and in what order. The fixture has already asked
 * for the slide in, with a delay of 0.5 s, when a test body begins.
 */
#include "game/core/ui/SlidingPanel.h"

#include "game/core/ui/BackToVillage.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/timing/EventManager.h"
#include "framework/ui/CustomButton.h"
#include "game/core/ui/MainSceneEvents.h"
#include "game/core/ui/PressColors.h"
#include "tests/support/TouchTest.h"

namespace jv {
namespace {

struct Drawer : SlidingPanel {
  static Drawer* ShowPanel(Node& parent) { return Open<Drawer>("Drawer", parent); }

  void OnCreate() override {
    SlidingPanel::OnCreate();
    close->onClick.Add(this, [this] { CloseToVillage(*this); });
  }
  float y() const { return contain->transform.anchoredPosition.y; }

  Child<CustomButton> close{this, "close"};
  // Looks up the same node as the button above, to read the alpha of its image.
  Child<Image> closeImage{this, "close"};
  Child<CanvasGroup> strip{this, "TokenUI"};
};

class SlidingPanelTest : public TouchTest {
 protected:
  SlidingPanelTest() {
    // The strip and the close image both start at alpha 0 so that their fading in can be seen. The
    // image is marked to take hits, which lets the button be tapped all the same.
    WriteAsset("prefabs/UI/Prefabs/Drawer.json", R"({"anchor": "stretch", "children": [
        {"include": "UI/Parts/Dimmer"}, {"name": "contain"},
        {"name": "TokenUI", "components": {"CanvasGroup": {"alpha": 0}}},
        {"name": "close", "position": [300, 500], "size": [80, 80],
         "components": {"Image": {"color": "#ffffff00", "hit": true}, "CustomButton": {}},
         "children": [{"name": "label", "components": {"Text": {}}}]}]})");
    EventManager::Instance()->AddEvent(kShowMainSceneOperation, this, Note("menu "));
    panel = Drawer::ShowPanel(canvas);
    panel->onClose.Add(this, Note("closed "));
    panel->Show(Note("arrived "), 0.5f);
  }

  Callback Note(const char* word) {
    // Keeps just the pointer to the word, so callers must pass a literal or something else that
    // outlives the panel.
    return [this, word] { calls += word; };
  }

  Ref<Drawer> panel;
  std::string calls;
};

TEST_F(SlidingPanelTest, ItSlidesInThenFadesItsStripInAndClosesOnce) {
  // Just short of the 0.5 s delay the panel has not moved. At 0.8 s it is in place, and only then
  // does the strip begin to fade in.
  RunFor(0.45);
  EXPECT_EQ(panel->y(), -1500);
  RunFor(0.35);
  EXPECT_EQ(panel->y(), 0);
  EXPECT_NEAR(panel->strip->alpha(), 0, 0.01);
  RunFor(0.55);
  EXPECT_EQ(panel->strip->alpha(), 1);
  EXPECT_EQ(panel->closeImage->alpha(), 1);
  Tap(panel->node());
  EXPECT_FALSE(panel->isClosing());

  panel->close->onClick.Add(this, Note("tap "));
  Tap(panel->close->node());
  Tap(panel->close->node());
  // Neither word may turn up below: a closing panel can't be hidden again or brought back.
  panel->Hide(Note("again "), true);
  panel->Show(Note("revived "), 0);
  RunFor(0.3);
  EXPECT_FALSE(panel);
  EXPECT_EQ(calls, "arrived tap menu closed ");
  EXPECT_EQ(PopupPanel::popuPanelSum, 0);
}

TEST_F(SlidingPanelTest, AClosingEndsTheSlideIn) {
  // At 0.6 s the slide in is under way, so "arrived " must stay out of the calls.
  RunFor(0.6);
  Tap(panel->close->node());
  RunFor(1);
  EXPECT_EQ(calls, "menu closed ");
}

TEST_F(SlidingPanelTest, SlidOutForAWhileItStaysOpenAndTakesNoTaps) {
  RunFor(1);
  panel->Hide(Note("away "), false);
  RunFor(1);
  Tap(panel->close->node());
  EXPECT_EQ(panel->y(), -1500);
  EXPECT_EQ(panel->strip->alpha(), 0);
  // A panel that has slid away still counts as open and keeps a second one from being shown.
  EXPECT_EQ(Drawer::ShowPanel(canvas), nullptr);

  panel->Show(Note("back "), 0);
  RunFor(0.3);
  Tap(panel->close->node());
  RunFor(0.3);
  EXPECT_EQ(calls, "arrived away back menu closed ");
}

TEST_F(SlidingPanelTest, AnotherOpensOnlyOnceThisOneIsLeavingAndThenKeepsTheMenuAway) {
  EXPECT_EQ(Drawer::ShowPanel(canvas), nullptr);
  Tap(panel->close->node());
  EXPECT_NE(Drawer::ShowPanel(canvas), nullptr);
  RunFor(1);
  // No "menu " here, because the second panel opened before the first was gone.
  EXPECT_EQ(calls, "closed ");
  EXPECT_EQ(Drawer::ShowPanel(canvas), nullptr);
}

TEST_F(SlidingPanelTest, ALabelIsRedOnlyWhileItsButtonIsTouched) {
  BindPressColors(*panel->close);
  const Text& label = *panel->node().GetComponentInChildren<Text>();
  RunFrames();
  Down(panel->close->node());
  EXPECT_EQ(label.color(), Color::FromBytes(191, 60, 48));
  // The finger is still down but has left the button, which is enough to bring the normal colour
  // back.
  DragTo(Vec2(0));
  EXPECT_EQ(label.color(), Color::FromBytes(231, 209, 186));
}

}  // namespace
}  // namespace jv
