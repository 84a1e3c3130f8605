#include "engine/render/Preloader.h"

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class PreloaderTest : public EngineTest {
 protected:
  // Whether anything holds the resource, which is loaded for the question and let go again.
  template <class T>
  static bool Held(const std::string& path) {
    const std::weak_ptr<T> resource = Resources::Load<T>(path);
    Resources::UnloadUnused();
    return !resource.expired();
  }
};

TEST_F(PreloaderTest, LoadsAnEntryAFrameAfterTheFirstInItsOrderAndHoldsThemAllWhileItLives) {
  Node& node = Make(R"({"components": {"Preloader": {"pictures": ["UI/Tech", "village/map"]}}})");
  RunFrames();
  EXPECT_FALSE(Held<SpriteAtlas>("UI/Tech"));
  RunFrames();
  EXPECT_TRUE(Held<SpriteAtlas>("UI/Tech"));
  EXPECT_FALSE(Held<Texture>("village/map"));
  RunFrames();
  EXPECT_TRUE(Held<Texture>("village/map"));
  RunFrames(5);
  EXPECT_TRUE(Held<SpriteAtlas>("UI/Tech"));
  node.Destroy();
  RunFrames();
  EXPECT_FALSE(Held<SpriteAtlas>("UI/Tech"));
  EXPECT_FALSE(Held<Texture>("village/map"));
}

}  // namespace
}  // namespace jv
