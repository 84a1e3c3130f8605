/*
 * Runs the application through its splash, through losing and regaining focus, and through the
 * calls that it passes to the platform. A recording platform takes the place of the standalone one
 * and appends what it is told to one static list, which the tests compare in exact order. The
 * scenes that can follow the splash are written as assets of one node each, so finding a node by
 * its name tells which scene was loaded.
 */
#include "game/core/GameApplication.h"

#include <gmock/gmock.h>

#include "engine/host/Engine.h"
#include "engine/host/SystemLanguage.h"
#include "engine/video/VideoPlayer.h"
#include "framework/app/KwApplicationStandaloneImp.h"
#include "framework/ui/CustomButton.h"
#include "game/core/GameManager.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using testing::ElementsAre;

class Recorder : public KwApplicationStandaloneImp {
 public:
  static inline std::vector<std::string> calls;

  void ClearAllLocalNotifications() override { calls.emplace_back("clear"); }
  void AddLocalNotification(const std::string& text, float) override { calls.push_back(text); }
  // The type is recorded as its number, so a light and a medium tap read "0" and "1" in the list.
  void TapticImpact(TapticImpactType type) override {
    calls.push_back(std::to_string(static_cast<int>(type)));
  }
  void AnalyticsCustom(const std::string& name,
                       const std::optional<AnalyticsParameters>& parameters) override {
    // Other analytics events are left out, since an extra entry would upset the exact comparison
    // of the list. A coin event without parameters throws here and so fails the test.
    if (name == "UEvent_CoinChange") calls.push_back(ParameterText(parameters).value());
  }
};

class GameApplicationTest : public EngineTest {
 protected:
  GameApplicationTest() {
    GameApplication::StandOn<Recorder>();
    WriteAsset("scenes/StoryScene.json", R"({"nodes": [{"name": "story"}]})");
    WriteAsset("scenes/MainScene.json", R"({"nodes": [{"name": "village"}]})");
  }

  static void Launch() {
    World::Clear();
    World::LoadScene(GameApplication::kFirstScene);
    World::EndFrame();
  }
};

TEST_F(GameApplicationTest, TheSplashLeadsToTheStoryOnceAndThenToTheVillage) {
  // The second launch runs on what the first one left behind, so it has to remember that the story
  // was shown.
  for (const char* next : {"story", "village"}) {
    Launch();
    // The handle is taken while the splash is up and checked after the next scene has loaded,
    // which shows that the application outlives the change of scene.
    const Ref<KwApplication> application = GameApplication::Instance();
    const float length = World::FindComponent<VideoPlayer>()->length();
    ASSERT_GT(length, 1);
    // The splash lasts as long as its video: it is still there 0.1 seconds before the end and gone
    // 0.1 seconds after it.
    RunFor(length - 0.1);
    EXPECT_TRUE(World::Find("SplashNode"));
    RunFor(0.2);
    EXPECT_FALSE(World::Find("SplashNode"));
    EXPECT_TRUE(World::Find(next)) << next;
    EXPECT_TRUE(application);
  }
}

TEST_F(GameApplicationTest, AnUndecodableSplashIsSkipped) {
  WriteAsset("video/splash.mp4", "rubbish");
  Launch();
  RunFor(0.1);
  EXPECT_TRUE(World::Find("story"));
}

TEST_F(GameApplicationTest, LeavingRenewsTheRemindersInThePlayersScriptAndReturningClearsThem) {
  SystemLanguage::Set("ChineseTraditional");
  WriteAsset("tables/StringTemplate_ChineseTraditional.txt", "@1101%^%明%-%\n@1102%^%午%-%\n@1103%^%晚");
  Launch();
  Engine::SetFocus(false);
  Engine::SetFocus(true);
  // The old reminders are cleared before new ones are added: the first text once, and the second
  // and third three times each. The last clear belongs to the return.
  EXPECT_THAT(Recorder::calls, ElementsAre("clear", "明", "午", "午", "午", "晚", "晚", "晚", "clear"));
}

TEST_F(GameApplicationTest, ButtonsAndJadeChangesReachThePlatformButLeaveTheScenesAlone) {
  // Nothing is launched in this test, so the node shows whether the calls below load a scene on
  // their own: it must still exist a second later.
  const Ref<Node> scene = World::CreateNode("scene");
  GameManager::AddJade(10, GameManager::CoinChangeType::Labor);
  GameManager::ReduceJade(3, GameManager::CoinChangeType::Science);
  CustomButton::onHaptic(CustomButton::Haptic::Light);
  CustomButton::onHaptic(CustomButton::Haptic::Medium);
  EXPECT_THAT(Recorder::calls, ElementsAre("Type#%#get#%#Source#%#Labor#%#Number#%#10",
                                           "Type#%#cost#%#Source#%#Science#%#Number#%#3", "0", "1"));
  RunFor(1);
  EXPECT_TRUE(scene);
}

}  // namespace
}  // namespace jv
