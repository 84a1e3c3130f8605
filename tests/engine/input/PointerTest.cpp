/*
 * Sends presses, moves and keys to a stage and checks who receives them. Most tests place buttons
 * whose ears write what they hear into one shared string, which is compared with the expected
 * sequence. Input is queued, so a frame has to run before its effect can be read. Other tests look
 * at hit testing, scrolling and text entry directly.
 */
#include "engine/input/Pointer.h"

#include "engine/host/Engine.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/StageTest.h"

namespace jv {
namespace {

std::string sHeard;
// Whether the next press that an Ear hears gives its node another.
bool sGrow = false;

class Ear : public Component, public PointerHandler, public DragHandler {
  // Entries are joined as "a down, a up", so one comparison covers receivers, events and order.
  void Note(const std::string& what) { sHeard += (sHeard.empty() ? "" : ", ") + name() + ' ' + what; }
  void OnPointerDown(const PointerEvent&) override {
    Note("down");
    // The flag is cleared before the component is added, so one press adds one ear at most.
    if (std::exchange(sGrow, false)) node().AddComponent<Ear>();
  }
  void OnPointerUp(const PointerEvent& event) override { Note(event.cancelled ? "cancelled" : "up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

// Registers the type under the name by which the JSON below asks for it.
const ComponentType<Ear> kType("Ear");

class PointerTest : public StageTest {
 protected:
  // The ear sits on the parent and the graphic on its child, so an event must climb from the
  // graphic that was hit to reach a handler.
  Node& PutButton(const std::string& name) {
    return Put(R"({"name": ")" + name + R"(", "components": {"Ear": {}},
                   "children": [{"size": [80, 80], "components": {"Image": {"hit": true}}}]})");
  }
  static std::string Heard() {
    // Delivers the queued input first; the exchange then empties the log for the next comparison.
    RunFrames();
    return std::exchange(sHeard, {});
  }
  static void Tap(Vec2 position) {
    Pointer::Press(position);
    Pointer::Release(position);
  }
};

TEST_F(PointerTest, HitsTheTopmostGraphicThatCanBeHit) {
  const Node& below = Put(R"({"anchor": "stretch", "components": {"Image": {"hit": true}}})");
  WriteAsset("prefabs/Box.json", R"({"size": [100, 10], "components": {"Image": {"hit": true}}})");
  // The box spans 50 to either side and 5 up and down, so a point at x = 30 lies inside it. Turned
  // by 90 degrees it reaches only 5 sideways, and the mask cuts it to 10. Full transparency does
  // not keep a graphic from being hit.
  const std::pair<const char*, bool> cases[] = {
      {R"({"include": "Box"})", true},
      {R"({"include": "Box", "components": {"Image": {"color": "#ffffff00"}, "CanvasGroup": {"alpha": 0}}})",
       true},
      {R"({"include": "Box", "rotation": 90})", false},
      {R"({"include": "Box", "scale": [1, 0]})", false},
      {R"({"include": "Box", "components": {"Image": {"hit": false}}})", false},
      {R"({"scale": 0, "children": [{"include": "Box"}]})", false},
      {R"({"active": false, "children": [{"include": "Box"}]})", false},
      {R"({"size": [20, 20], "components": {"Mask": {}}, "children": [{"include": "Box"}]})", false},
  };
  for (const auto& [json, covers] : cases) {
    // Destruction takes effect when the frame runs, so the node can still be hit on the next line
    // and is gone before the next case.
    Put(json).Destroy();
    EXPECT_EQ(Pointer::HitTest(At(30, 0)) != &below, covers) << json;
    RunFrames();
  }
  const Node& overlay = Put(R"({"include": "Box", "components": {"Canvas": {"order": 1}}})");
  Put(R"({"include": "Box"})");
  // The canvas with the higher order wins over a box that was added later.
  EXPECT_EQ(Pointer::HitTest(At(30, 0)), &overlay);
}

TEST_F(PointerTest, ADragBeginsAfterTenPixelsAndNoClickFollowsIt) {
  PutButton("a");
  Pointer::Press(At(0, 0));
  Pointer::Move(At(9, 0));
  Pointer::Release(At(9, 0));
  EXPECT_EQ(Heard(), "a down, a up, a click");

  Pointer::Press(At(0, 0));
  Pointer::Move(At(11, 0));
  Pointer::Move(At(12, 0));
  Pointer::Release(At(12, 0));
  // Eleven pixels pass the threshold, so the press becomes a drag; up comes before end, and the
  // click is dropped.
  EXPECT_EQ(Heard(), "a down, a begin, a drag, a up, a end");
}

TEST_F(PointerTest, AHandlerAddedDuringAnEventHearsFromTheNext) {
  PutButton("a");
  sGrow = true;
  Tap(At(0, 0));
  // The added ear misses the press that created it, so down appears once and the later events
  // twice.
  EXPECT_EQ(Heard(), "a down, a up, a up, a click, a click");
}

TEST_F(PointerTest, TheReleaseGoesToWhatWasPressedIfThatIsStillThere) {
  PutButton("a");
  Pointer::Press(At(0, 0));
  // Delivers the press while "a" is still uncovered; otherwise it would go to the cover.
  RunFrames();
  Node& cover = PutButton("b");
  Pointer::Release(At(0, 0));
  // The release returns to "a", but with "b" now under the pointer it makes no click.
  EXPECT_EQ(Heard(), "a down, a up");

  Pointer::Press(At(0, 0));
  cover.Destroy();
  RunFrames();
  Pointer::Release(At(0, 0));
  // The pressed node is gone, and "a", now uncovered, must not receive a release for a press it
  // did not get.
  EXPECT_EQ(Heard(), "b down");
}

TEST_F(PointerTest, APressIsCancelledWhenItEndsWithInputOffOrFocusIsLost) {
  PutButton("a");
  auto& dispatcher = canvas.RequireComponent<InputDispatcher>();
  Pointer::Press(At(0, 0));
  RunFrames();
  dispatcher.SetEnabled(false);
  Pointer::Release(At(0, 0));
  Tap(At(0, 0));
  // The release made while input is off is heard as a cancellation, and the whole tap after it is
  // ignored.
  EXPECT_EQ(Heard(), "a down, a cancelled");

  dispatcher.SetEnabled(true);
  Pointer::Press(At(0, 0));
  RunFrames();
  Engine::SetFocus(false);
  Pointer::Release(At(0, 0));
  EXPECT_EQ(Heard(), "a down, a cancelled");
}

TEST_F(PointerTest, ASecondFingerCountsOnlyWithMultiTouch) {
  PutButton("a").transform.anchoredPosition.x = -50;
  PutButton("b").transform.anchoredPosition.x = 50;
  const auto twoFingers = [] {
    // The second finger presses and lifts within the first one's press, so mixing up the two would
    // change the order heard.
    Pointer::Press(At(-50, 0), PointerButton::Left, 1);
    Pointer::Press(At(50, 0), PointerButton::Left, 2);
    Pointer::Release(At(50, 0), PointerButton::Left, 2);
    Pointer::Release(At(-50, 0), PointerButton::Left, 1);
    return Heard();
  };
  EXPECT_EQ(twoFingers(), "a down, b down, b up, b click, a up, a click");
  Pointer::multiTouchEnabled = false;
  // While the first finger is down, the second goes unheard in full, its release included.
  EXPECT_EQ(twoFingers(), "a down, a up, a click");
}

TEST_F(PointerTest, AScrollViewFollowsTheFingerGlidesAndStopsAtItsEnd) {
  Node& view = Put(
      R"({"size": [100, 100], "components": {"Image": {"hit": true}, "ScrollView": {"content": "list", "vertical": false}},
                       "children": [{"name": "list", "anchor": [0, 0.5], "pivot": [0, 0.5], "size": [300, 200]}]})");
  auto& scroll = view.RequireComponent<ScrollView>();
  const Vec2& position = view.FindChild("list")->transform.anchoredPosition;
  Pointer::Press(At(40, 0));
  for (float step = 1; step <= 4; ++step) {
    Pointer::Move(At(40 - 15 * step, 5 * step));
    // A frame per move gives the view a speed to glide with after the release.
    RunFrames();
  }
  // Four steps of 15 move the list the full 60: the pixels spent on reaching the drag threshold
  // are not lost. The finger also rises by 20, which a view without vertical scrolling ignores.
  EXPECT_NEAR(position.x, -60, 0.01f);
  EXPECT_EQ(position.y, 0);
  Pointer::Release(At(-20, 20));
  RunFor(3);
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 1);
  scroll.SetHorizontalNormalizedPosition(0.25f);
  RunFor(1);
  // The list is 200 wider than the view, so 0.25 means x = -50. It stays there for a second, so
  // nothing is left of the glide.
  EXPECT_FLOAT_EQ(position.x, -50);
}

TEST_F(PointerTest, AnInputFieldTakesWholeCharactersWhileItIsChosen) {
  Node& node = Put(
      R"({"size": [100, 40], "components": {"Image": {"hit": true}, "InputField": {"text": "label", "placeholder": "hint"}},
                       "children": [{"name": "label", "components": {"Text": {}}}, {"name": "hint"}]})");
  const auto type = [&](Vec2 position, const char* text) {
    Tap(position);
    Keyboard::Type(text);
    RunFrames();
    return node.RequireComponent<InputField>().text();
  };
  // The backspace takes away 村 as a whole, though it is three bytes in UTF-8.
  EXPECT_EQ(type(At(0, 0), "a玉村\b"), "a玉");
  EXPECT_FALSE(node.FindChild("hint")->activeSelf());
  // This tap lands outside the field, which is 40 high, so the field stops taking keys.
  EXPECT_EQ(type(At(0, 90), "lost"), "a玉");
  // The third backspace finds the text already empty and does nothing; the return ends the entry,
  // so "lost" is dropped.
  EXPECT_EQ(type(At(0, 0), "\b\b\b\rlost"), "");
  EXPECT_TRUE(node.FindChild("hint")->activeSelf());
}

}  // namespace
}  // namespace jv
