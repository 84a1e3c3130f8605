/*
 * Runs a scene change from a small previous scene to a one-node next one and watches the typed
 * words, the cover's alpha and which scene's nodes exist. The fixture requests the change in its
 * constructor, so a test body starts two frames into it with references to the cover and the text.
 * Times are stepped in frames, so the checks sit a little before and after the moment they are
 * about.
 */
#include "game/core/loading/LoadingScene.h"

#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class LoadingSceneTest : public EngineTest {
 protected:
  // Holds characters of one, three and four UTF-8 bytes, so cutting by bytes would show up as a
  // broken step. The table asset spells the newline and the wide space as escapes, which loading
  // has to decode.
  static constexpr const char* kWords = "a玉𠮷\n\u3000b";

  LoadingSceneTest() {
    WriteAsset("tables/StringTemplate.txt", R"(@11008%^%a玉𠮷\n\u3000b)");
    WriteAsset("scenes/Next.json", R"({"nodes": [{"name": "next"}]})");
    Make(R"({"name": "previous", "components": {"Camera": {}, "InputDispatcher": {}}})");
    LoadingScene::GotoScene("Next", "LoadingScene");
    RunFrames(2);
    cover = World::Find("cover")->RequireComponent<CanvasGroup>();
    typed = World::Find("eng")->RequireComponent<Text>();
  }

  static void Tap() {
    Pointer::Press(Screen::size() / 2.0f);
    Pointer::Release(Screen::size() / 2.0f);
    RunFrames();
  }

  Ref<CanvasGroup> cover;
  Ref<Text> typed;
};

TEST_F(LoadingSceneTest, CoversTypesWholeCharactersAndUncoversTheNextScene) {
  // A request during a running change is dropped: one LoadingScene remains, and "next" still
  // arrives below.
  LoadingScene::GotoScene("StoryScene", "LoadingScene");
  RunFor(1.1);
  EXPECT_EQ(World::Root().GetComponentsInChildren<LoadingScene>().size(), 1u);
  EXPECT_EQ(cover->alpha(), 1);
  EXPECT_FALSE(World::Find("backCanvas"));

  std::vector<std::string> steps{typed->text()};
  int frames = 0;
  for (; World::Find("previous") && frames < 600; ++frames) {
    RunFrames();
    if (steps.back() != typed->text()) steps.push_back(typed->text());
  }
  EXPECT_THAT(steps, testing::ElementsAre("", "a", "a玉", "a玉𠮷", "a玉𠮷\n", "a玉𠮷\n\u3000", kWords));
  // Six characters at 0.2 s and a pause of 0.5 s make 1.7 s.
  EXPECT_NEAR(frames * kFrame, 6 * 0.2 + 0.5, 0.15);
  EXPECT_TRUE(World::Find("next"));
  EXPECT_EQ(cover->alpha(), 1);

  // The words are gone well before the cover.
  Time::timeScale = 0;
  // With the time scale at 0, the fades get anywhere only on unscaled time.
  RunFor(0.35);
  EXPECT_EQ(typed->alpha(), 0);
  EXPECT_GT(cover->alpha(), 0.5);
  RunFor(1.35);
  EXPECT_TRUE(LoadingScene::Loading);
  RunFor(0.2);
  EXPECT_FALSE(cover);
  EXPECT_FALSE(LoadingScene::Loading);
}

TEST_F(LoadingSceneTest, OnlyATapDuringTheTypingCounts) {
  Tap();
  RunFor(1.1);
  EXPECT_EQ(typed->text(), "");
  Tap();
  EXPECT_EQ(typed->text(), kWords);
  // The 0.4 s and 0.2 s lie on either side of the 0.5 s pause, so the tap between them must not
  // cut it short.
  RunFor(0.4);
  Tap();
  EXPECT_FALSE(World::Find("next"));
  RunFor(0.2);
  const Ref<Node> next = World::Find("next");
  RunFor(3);
  EXPECT_TRUE(next) << "the next scene is missing, or was loaded twice";
}

using LoadingBlankSceneTest = EngineTest;

TEST_F(LoadingBlankSceneTest, FreesWhatNothingHolds) {
  // A weak pointer can watch the texture without keeping it alive.
  const std::weak_ptr<Texture> picture = Resources::Load<Texture>("story/cover");
  Make(R"({"components": {"LoadingBlankScene": {}}})");
  EXPECT_FALSE(picture.expired());
  RunFrames();
  EXPECT_TRUE(picture.expired());
}

}  // namespace
}  // namespace jv
