/*
 * Presses, drags and releases a pointer on a button, an event listener and an event component, and
 * checks what each reports. Events, requested sound keys and haptics all add a word to one string,
 * so their order relative to each other is tested too. Taking the string also empties it, which
 * lets one test check several gestures in turn.
 */
#include <utility>

#include "engine/host/Engine.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/Pointer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/audio/Sound2D.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/EventTriggerListener.h"
#include "framework/ui/UGUIEvent.h"
#include "tests/support/TouchTest.h"

namespace jv {
namespace {

const Vec2 kElsewhere(10, 10);

class ButtonTest : public TouchTest {
 protected:
  ButtonTest() {
    canvas.AddComponent<Sound2D>();
    // The requested key goes into the same string as the events, which is how 2001 appears among
    // the expected words.
    SampleSound2D::OnKey2Audio = [this](const std::string& key) {
      mCalls += key + ' ';
      return SampleSound2D::AudioInfo{"audio/tone"};
    };
    CustomButton::onHaptic.Add(this, [this](CustomButton::Haptic haptic) {
      mCalls += haptic == CustomButton::Haptic::Light ? "light " : "medium ";
    });
  }

  template <class... Args>
  void Note(Event<Args...>& event, const std::string& word) {
    // The word is captured by value, as the handler outlives this call and its argument.
    event.Add(this, [this, word](Args...) { mCalls += word + ' '; });
  }
  std::string TakeCalls() { return std::exchange(mCalls, {}); }

  CustomButton& MakeButton(const char* sprite = "game/button") {
    icon.SetSprite(Sprite::Load(sprite));
    CustomButton& button = node.AddComponent<CustomButton>();
    Note(button.onTouchBegin, "begin");
    Note(button.onTouchEnd, "end");
    Note(button.onClick, "click");
    Note(button.onClickName, "named");
    RunFrames();
    return button;
  }

  // The label is a child that takes hits itself, so a pointer over it tests whether a child counts
  // as part of its parent.
  Node& node = Make(R"({"size": [200, 100], "components": {"Image": {"hit": true}}, "children": [
      {"name": "label", "position": [50, 0], "size": [40, 40], "components": {"Image": {"hit": true}}}]})",
                    &canvas);
  Image& icon = node.RequireComponent<Image>();

 private:
  std::string mCalls;
};

TEST_F(ButtonTest, DraggingOffCancelsThePressAndDraggingBackRenewsIt) {
  MakeButton();
  Down(node);
  EXPECT_EQ(icon.sprite()->name, "button1");
  DragTo(kElsewhere);
  EXPECT_EQ(icon.sprite()->name, "button");
  Up();
  // Leaving the button already ends the press, so the release outside adds nothing.
  EXPECT_EQ(TakeCalls(), "begin light end ");

  Down(node);
  DragTo(kElsewhere);
  // Coming back over the child label renews the press with a second begin and haptic, and the
  // release then clicks.
  DragTo(*node.FindChild("label"));
  Up();
  EXPECT_EQ(TakeCalls(), "begin light end begin light click named 2001 medium end ");
}

TEST_F(ButtonTest, WithoutAPressedSpriteItDimsAndItMayClickSilently) {
  MakeButton("game/icon_jade").NeedClickUpSound = false;
  const CanvasGroup& group = node.RequireComponent<CanvasGroup>();
  Down(node);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(group.alpha(), 0.3f);
  Up();
  RunFor(0.1);
  EXPECT_EQ(group.alpha(), 1);
  // The string has no 2001 between named and medium, since the click sound is switched off.
  EXPECT_EQ(TakeCalls(), "begin light click named medium end ");
}

TEST_F(ButtonTest, APressThatIsCutShortReturnsToRestWithoutAClick) {
  MakeButton();
  Down(node);
  // Losing the focus ends the press. The release that follows finds none to finish, so there is
  // neither a click nor a second end.
  Engine::SetFocus(false);
  Engine::SetFocus(true);
  Up();
  EXPECT_EQ(TakeCalls(), "begin light end ");

  Down(node);
  node.SetActive(false);
  Up();
  node.SetActive(true);
  EXPECT_EQ(TakeCalls(), "begin light end ");
  EXPECT_EQ(icon.sprite()->name, "button");
}

TEST_F(ButtonTest, AHandlerThatDestroysTheButtonAndThrowsDoesNotCutTheReleaseShort) {
  // This handler is added after the recording one, so named is noted before the node is destroyed.
  // The sound, the haptic and the end must still follow the exception.
  MakeButton().onClickName.Add(this, [](Node& clicked) {
    clicked.Destroy();
    throw std::runtime_error("broken");
  });
  Tap(node);
  expectedFaults = 1;
  EXPECT_EQ(TakeCalls(), "begin light click named 2001 medium end ");
}

TEST_F(ButtonTest, AListenerHandsOnEveryEventUntilItIsRemoved) {
  EventTriggerListener& listener = EventTriggerListener::Get(node);
  EXPECT_EQ(&EventTriggerListener::Get(node), &listener);
  Note(listener.OnEnter, "enter");
  Note(listener.OnExit, "exit");
  Note(listener.OnDown, "down");
  Note(listener.OnUp, "up");
  Note(listener.OnClick, "click");
  Note(listener.onClick, "plain");
  Note(listener.OnInitializePotentialDragging, "maybe");
  Note(listener.OnBeginDragging, "begin");
  Note(listener.OnDragging, "drag");
  Note(listener.OnEndDragging, "end");
  Tap(node);
  EXPECT_EQ(TakeCalls(), "enter down maybe up click plain ");
  Down(node);
  DragTo(kElsewhere);
  Up();
  // No enter this time, because the pointer has stayed over the node since the tap. On a drag the
  // exit comes before the drag begins, and the up before the drag ends.
  EXPECT_EQ(TakeCalls(), "down maybe exit begin drag up end ");

  EventTriggerListener::Remove(icon);
  RunFrames();
  Tap(node);
  EXPECT_EQ(TakeCalls(), "");
}

TEST_F(ButtonTest, AUGUIEventClicksOnlyForAWholeLeftPressWithoutADrag) {
  UGUIEvent& events = node.AddComponent<UGUIEvent>();
  Note(events.onPointerDown, "down");
  Note(events.onPointerDownWithSender, "sender");
  Note(events.onPointerUp, "up");
  Note(events.onClick, "click");
  Note(events.onBeginDrag, "begin");
  Note(events.onDrag, "drag");
  Note(events.onEndDrag, "end");
  Down(node);
  // The pointer stays within the node's own child, so it is the drag and not the leaving that
  // prevents the click.
  DragTo(*node.FindChild("label"));
  Up();
  EXPECT_EQ(TakeCalls(), "down sender begin drag up end ");
  Tap(node);
  EXPECT_EQ(TakeCalls(), "down sender up click ");

  Pointer::Press(Pointer::PositionOf(node), PointerButton::Right);
  DragTo(kElsewhere);
  Pointer::Release(kElsewhere, PointerButton::Right);
  Down(node);
  // Switching the dispatcher off in mid-press delivers the up without a click, and the real
  // release adds nothing. The right-button drag before it has left no word at all.
  canvas.RequireComponent<InputDispatcher>().SetEnabled(false);
  Up();
  EXPECT_EQ(TakeCalls(), "down sender up ");
}

}  // namespace
}  // namespace jv
