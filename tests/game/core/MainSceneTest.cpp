/*
 * Plays the real village scene on screens of several shapes and checks what a player would see:
 * how far a drag moves the picture, whether it covers the screen, when the badges change and what
 * a closed panel leaves in memory. Input goes through the pointer, and positions are compared in
 * screen pixels. Most tests enter at the quiet step of the guide, so that no prompt takes part,
 * and let time pass until the movement has ended before they look.
 */
#include "engine/input/InputDispatcher.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/timing/EventManager.h"
#include "framework/ui/PopupPanel.h"
#include "framework/util/GPFUtils.h"
#include "game/core/ui/MainSceneEvents.h"
#include "game/economy/technology/TechnologyPanel.h"
#include "tests/game/core/VillageTest.h"

namespace jv {
namespace {

// No prompt opens at this step of the guide, and neither does the daily popup.
constexpr int kQuietStep = 8;

class MainSceneTest : public VillageTest {
 protected:
  // Drags over the sky, letting the village come to rest after each step.
  static Vec2 Pan(float pixels, int steps) {
    Vec2 finger = Screen::size() * Vec2(0.5f, 0.85f);
    Pointer::Press(finger);
    RunFrames();
    // The move that begins the drag only marks where it starts.
    Pointer::Move(finger += Vec2(0, -30));
    for (int step = 0; step < steps; ++step) {
      RunFor(0.4);
      // Each step also moves 20 pixels down, yet the results that the first test expects have a
      // height of 0: only the sideways part of a drag counts.
      Pointer::Move(finger += Vec2(pixels, -20));
    }
    RunFor(0.4);
    Pointer::Release(finger);
    RunFrames();
    return Named("GameInter").transform.anchoredPosition;
  }

  static std::string Badges() {
    // A badge whose ground is hidden reads "none", so a number left in a hidden text cannot be
    // taken for a shown one.
    const auto badge = [](const char* ground, const char* number) {
      return Named(ground).activeSelf() ? Named(number).RequireComponent<Text>().text() : "none";
    };
    return badge("buildSignBg", "buildSignTex") + " " + badge("techSignBg", "techSignTex");
  }
  static void Raise(const char* event) { EventManager::Instance()->InvokEvent(event); }
};

TEST_F(MainSceneTest, ADragPansSidewaysInLimitedSteps) {
  // The canvas is 768 units wide, so 45 pixels make 32 units.
  Screen::SetSize(1080, 2520);
  Enter(kQuietStep);
  EXPECT_EQ(Pan(45, 1), Vec2(32, 0));
  // The drag of -450 pixels would be -320 units, but one step moves the village by 80 at most:
  // from 32 to -48.
  EXPECT_EQ(Pan(-450, 1), Vec2(-48, 0));
  // Three steps of -96 units, each cut to 80, would lead from -48 to -288, and the edge of the
  // picture stops them at -150.
  EXPECT_EQ(Pan(-135, 3), Vec2(-150, 0));
}

TEST_F(MainSceneTest, NoEdgeOfThePictureAndNoneOfTheHiddenMenuShowsOnAnyScreen) {
  for (const int height : {1440, 1920, 2340, 2520}) {
    SCOPED_TRACE(height);
    Screen::SetSize(1080, height);
    Screen::SetSafeArea({{0, 60}, {1080, height - 90}});
    Enter(kQuietStep);
    const Rect screen{Vec2(0), Screen::size()};
    for (const float pixels : {80, -80}) {
      Pan(pixels, 4);
      // The overlap equals the screen only when the picture covers all of it, so a bare strip on
      // any side fails.
      EXPECT_EQ(OnScreen(Named("Map")).Intersection(screen), screen);
    }
    EXPECT_GE(OnScreen(Named("buildBtn")).min.y, Screen::safeArea().min.y);
    EXPECT_LE(OnScreen(Named("homeSet")).max.y, Screen::safeArea().max.y);
    Raise(kHideMainSceneOperation);
    RunFor(0.4);
    // The top of the button lies below the lower edge of the screen, so no part of the hidden menu
    // is left in view.
    EXPECT_LT(OnScreen(Named("workBtn")).max.y, 0);
  }
}

// A desktop window can change the screen's shape while the village lies panned to its edge.
TEST_F(MainSceneTest, NoEdgeOfThePictureShowsWhenTheScreenChangesItsShape) {
  Screen::SetSize(1080, 2520);
  Enter(kQuietStep);
  Pan(80, 4);
  for (const int height : {1920, 1440, 2520}) {
    SCOPED_TRACE(height);
    Screen::SetSize(1080, height);
    RunFrames();
    const Rect screen{Vec2(0), Screen::size()};
    // No drag comes between the new size and this check, so the village has to move back by
    // itself.
    EXPECT_EQ(OnScreen(Named("Map")).Intersection(screen), screen);
    Pan(-80, 4);
    EXPECT_EQ(OnScreen(Named("Map")).Intersection(screen), screen);
  }
}

TEST_F(MainSceneTest, TheVillagersUnderTheTreeStandWholeOnEveryScreen) {
  for (const int height : {1440, 1920, 2520}) {
    SCOPED_TRACE(height);
    Screen::SetSize(1080, height);
    Enter(kQuietStep);
    TechnologyPanel::ShowPanel(popupLayer());
    RunFor(1.5);
    const Rect screen{Vec2(0), Screen::size()};
    for (const char* villagers : {"elder", "family"}) {
      const Rect place = OnScreen(*popupLayer().FindDescendant(villagers));
      // Here the overlap has to equal the node's own rectangle, which means that no part of the
      // villagers is cut off by the screen.
      EXPECT_EQ(place.Intersection(screen), place) << villagers;
    }
  }
}

TEST_F(MainSceneTest, BadgesCatchUpWhenTheMenuReturnsAndWhenTheLastPopupCloses) {
  // The scene is entered without jade, so both badges start hidden, and the million that follows
  // must not show while the menu is away.
  GameManager::SetJade(0);
  Enter(kQuietStep);
  GameManager::SetJade(1'000'000);
  Raise(kHideMainSceneOperation);
  RunFrames(5);
  EXPECT_EQ(Badges(), "none none");
  Raise(kShowMainSceneOperation);
  // The badges are right as soon as the event has been raised, before the menu has finished
  // sliding in.
  EXPECT_EQ(Badges(), "6 3");
  RunFor(0.4);
  EXPECT_EQ(Named("operationContainter").transform.anchoredPosition, Vec2(0));

  auto& popup = World::Instantiate("UI/Parts/Popup", &popupLayer()).AddComponent<PopupPanel>();
  // The five levels are added under an open popup. The badge for buildings falls from 6 to 5 only
  // when the popup closes.
  for (int step = 0; step < 5; ++step) GameManager::AddBuildLevel("Build03");
  // Input is switched off by hand here, and closing the last popup has to switch it on again.
  GameManager::mainScene->SetEventSystemEnable(false);
  EXPECT_FALSE(InputDispatcher::inputOn());
  popup.Close();
  EXPECT_EQ(Badges(), "5 3");
  EXPECT_TRUE(InputDispatcher::inputOn());
}

// A sliding panel's textures are most of its memory, and the village does not hold them.
TEST_F(MainSceneTest, ASlidingPanelsPicturesGoWhenItCloses) {
  // Today's gift taken.
  Preferences::SetInt("2026-03-05", 1);
  Enter(GameManager::kGuideFinished);
  const auto tap = [](const Node& node) {
    Pointer::Press(Pointer::PositionOf(node));
    RunFrames();
    Pointer::Release(Pointer::PositionOf(node));
    // Gives the panel time to slide fully in or out before the test looks at it.
    RunFor(2);
  };
  for (const auto& [opener, panel, closer] : {std::tuple{"workBtn", "WorkPanel", "closeBtn"},
                                              {"buildBtn", "BuildPanel", "close"},
                                              {"technologyBtn", "TechnologyPanel", "close"}}) {
    SCOPED_TRACE(panel);
    tap(Named(opener));
    const Node* open = popupLayer().FindChild(panel);
    ASSERT_NE(open, nullptr);
    // Weak pointers do not keep a texture alive, so after the panel has closed they tell whether
    // anything else still holds it.
    std::vector<std::weak_ptr<Texture>> pictures;
    for (const RawImage* image : open->GetComponentsInChildren<RawImage>(Search::All)) {
      if (image->texture) pictures.push_back(image->texture);
    }
    // A panel without a single picture would make the last loop pass without checking anything.
    EXPECT_GE(pictures.size(), 1u);
    tap(*open->FindDescendant(closer));
    EXPECT_EQ(popupLayer().FindChild(panel), nullptr);
    for (const std::weak_ptr<Texture>& picture : pictures) EXPECT_TRUE(picture.expired());
  }
}

TEST_F(MainSceneTest, OnlyTheFirstVisitStartsTheFoodClock) {
  // Taken before either visit, so the stored time has to be that of the first one and not of a
  // later visit.
  const double firstVisit = GPFUtils::GetSecondsFormZeroYear();
  Enter(kQuietStep);
  Enter(kQuietStep);
  EXPECT_EQ(GameManager::GetTimeLastReward(), firstVisit);
}

}  // namespace
}  // namespace jv
