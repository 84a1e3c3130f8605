/*
 * Steps a Preloader through frames and asks after each which of its six resources are held. The
 * first frame loads none, each of the next six adds one, and destroying the node lets go of them
 * all.
 */
#include "engine/render/Preloader.h"

#include <functional>

#include "engine/animation/SkeletonData.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class PreloaderTest : public EngineTest {
 protected:
  // Whether anything holds the resource, which is loaded for the question and let go again.
  template <class T>
  static bool Held(const std::string& path) {
    // The loaded pointer dies with this statement, so UnloadUnused frees the resource unless
    // someone else holds it, and the weak pointer then tells which.
    const std::weak_ptr<T> resource = Resources::Load<T>(path);
    Resources::UnloadUnused();
    return !resource.expired();
  }
};

TEST_F(PreloaderTest, LoadsAnEntryAFrameAfterTheFirstInItsOrderAndHoldsThemAllWhileItLives) {
  Node& node = Make(R"({"components": {"Preloader": {
      "pictures": ["UI/Tech", "village/map"], "atlases": ["UI/Build"],
      "layouts": ["prefabs/UI/Prefabs/TokenBox"], "skeletons": ["finger/finger"], "sounds": ["audio/tap"]}}})");
  // Textures, descriptions, layouts, skeletons and sounds, in that order.
  const std::vector<std::function<bool()>> held{
      [] { return Held<SpriteAtlas>("UI/Tech"); },
      [] { return Held<Texture>("village/map"); },
      [] { return Held<SpriteAtlas>("UI/Build"); },
      [] { return Held<Template>("prefabs/UI/Prefabs/TokenBox.json"); },
      [] { return Held<SkeletonData>("finger/finger"); },
      [] { return Held<AudioClip>("audio/tap"); }};
  const auto expectHeldUpTo = [&](std::size_t count) {
    // Checks the entries still to come as well, so one loaded too early fails too.
    for (std::size_t entry = 0; entry < held.size(); ++entry)
      EXPECT_EQ(held[entry](), entry < count) << "entry " << entry << " of " << count << " loaded";
  };
  RunFrames();
  expectHeldUpTo(0);
  for (std::size_t loaded = 1; loaded <= held.size(); ++loaded) {
    RunFrames();
    expectHeldUpTo(loaded);
  }
  RunFrames(5);
  expectHeldUpTo(held.size());
  // UI/Tech is listed among the pictures, which brings its page along, and UI/Build among the
  // atlases.
  EXPECT_TRUE(Held<Texture>("UI/Tech-0"));
  EXPECT_FALSE(Held<Texture>("UI/Build-0")) << "a description alone brings no page";
  node.Destroy();
  RunFrames();
  expectHeldUpTo(0);
}

}  // namespace
}  // namespace jv
