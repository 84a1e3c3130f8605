/*
 * Tests small display components in whole scenes built from JSON: canvas scaling, safe area,
 * particles drawn to a target, delayed destruction, video and sprite atlases. Each test builds its
 * nodes, lets time or the screen size change, and then reads positions, sizes, pixels or
 * lifetimes. The fixture has no additions of its own, so no test here relies on state set up by
 * another.
 */
#include <fmt/core.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/ui/ParticleSystemTarget.h"
#include "framework/ui/UGUIAtlas.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using DisplayComponentsTest = EngineTest;

// A window that is resized gives the screen new shapes while the canvas lives.
TEST_F(DisplayComponentsTest, TheCanvasCoversTheViewAndIsNeverSmallerThanTheDesignAtEveryShape) {
  // Pairs of screen pixels and expected canvas units. The canvas is at least 768 wide and 1280
  // high, and the tighter side decides: 1080 x 1920 is narrow, so the width is 768 and the height
  // 768 * 1920 / 1080, about 1365. At 1536 x 2048 the height of 1280 decides and the width grows
  // to 960.
  const std::pair<Vec2, Vec2> cases[] = {{{1536, 2048}, {960, 1280}},
                                         {{1080, 1920}, {768, 1365}},
                                         {{1080, 2520}, {768, 1792}},
                                         {{768, 1024}, {960, 1280}}};
  const Camera& camera = Make(R"({"components": {"Camera": {}}})").RequireComponent<Camera>();
  Screen::SetSize(1080, 1920);
  const Node& canvas = Make(R"({"components": {"Canvas": {}, "CanvasScalerAdjust": {}}})");
  for (const auto& [screen, size] : cases) {
    Screen::SetSize(screen.x, screen.y);
    EXPECT_EQ(canvas.transform.rect().size(), size);
    EXPECT_EQ(canvas.transform.localScale, Vec3(0.01f));
    // The camera sees half the canvas height at a scale of 0.01, so 1280 units give 6.4. The
    // tolerance covers the fraction that is missing from 1365 (6.825 against 6.8267).
    EXPECT_NEAR(camera.orthographicSize, size.y / 200, 0.005);
  }
}

TEST_F(DisplayComponentsTest, AnAdapterKeepsItsRectangleInsideTheSafeArea) {
  Screen::SetSize(1024, 2048);
  Screen::SetSafeArea({{32, 64}, {1008, 1920}});
  const Node& screen = Make(R"({"size": [512, 1024], "children": [
      {"name": "safe", "anchor": "stretch", "components": {"ScreenAdapter": {}}}]})");
  const Transform& safe = screen.FindChild("safe")->transform;
  // 1024 pixels lie on 512 units, so every inset is halved. The left one of 32 becomes 16 and the
  // bottom one of 64 becomes 32.
  EXPECT_EQ(Vec2(safe.position()) + safe.rect().min, Vec2(-256 + 16, -512 + 32));
  // The safe area's second corner is a maximum, not a size: 1024 - 1008 leaves 16 pixels on the
  // right, or 8 units, and 2048 - 1920 leaves 128 at the top, or 64 units.
  EXPECT_EQ(Vec2(safe.position()) + safe.rect().max, Vec2(256 - 8, 512 - 64));
}

TEST_F(DisplayComponentsTest, ParticlesReachTheTargetAndReportOnceHoweverTheyEnd) {
  Node& target = Make(R"({"position": [300, 400]})");
  // The first burst dies one by one, the second all in one frame.
  for (const auto& [space, longestLife] : {std::pair("world", 1.5), std::pair("local", 1.0)}) {
    Node& effect = Make(
        fmt::format(R"({{"position": [100, 0], "components": {{"ParticleSystem": {{"sprite": "game/sparkle",
        "burst": 4, "autoPlay": true, "space": "{}", "lifetime": [1, {}]}}, "ParticleSystemTarget": {{"Speed": 2}}}}}})",
                    space, longestLife));
    auto& system = effect.RequireComponent<ParticleSystem>();
    auto& puller = effect.RequireComponent<ParticleSystemTarget>();
    std::vector<std::size_t> leftAtReports;
    puller.Target = target;
    puller.callBack.Add(this, [&] { leftAtReports.push_back(system.particles().size()); });

    const bool world = system.space == ParticleSystem::Space::World;
    const auto distance = [&] {
      // Local particles are measured from their node at (100, 0), so the target at (300, 400) lies
      // at (200, 400) for them. Both spaces have z at 0.
      return glm::distance(system.particles()[3].position, Vec3(world ? 300 : 200, 400, 0));
    };
    RunFrames(2);
    // The way is about 447 units long at the start, so after two frames most of it must remain.
    EXPECT_GT(distance(), 350);
    RunFor(0.5);
    EXPECT_NEAR(distance(), 0, 0.01);
    RunFor(1.5);
    // A single entry proves a single report. With spread lifetimes it comes while one particle is
    // left, and with equal ones when none is.
    EXPECT_EQ(leftAtReports, std::vector<std::size_t>{world ? 1u : 0u}) << space;
  }
}

TEST_F(DisplayComponentsTest, ANodeDestroysItselfAfterItsDelay) {
  const Ref<Node> node = Make(R"({"components": {"AutoDestroy": {"Delay": 0.5}}})");
  RunFor(0.5);
  // The delay has to be exceeded: after the same 0.5 s the node is still there.
  EXPECT_TRUE(node);
  RunFor(0.05);
  EXPECT_FALSE(node);
}

TEST_F(DisplayComponentsTest, AVideoShowsOnItsRawImage) {
  const Node& node =
      Make(R"({"size": [50, 30], "components": {"Camera": {"orthographicSize": 15}, "RawImage": {},
      "VideoPlayer": {"clip": "video/red_then_blue", "autoPlay": true}, "PlayVideoOnUGUI": {}}})");
  const Camera& camera = node.RequireComponent<Camera>();
  RunFrames();
  // A half height of 15 fits the 30 units of the node to the 30 pixels of the picture. Channel 0
  // is red, high during the first part of the clip and low during the second.
  EXPECT_GT(Renderer::Snapshot(camera, 50, 30).At(25, 5)[0], 240);
  RunFor(0.6);
  EXPECT_LT(Renderer::Snapshot(camera, 50, 30).At(25, 5)[0], 15);
}

TEST_F(DisplayComponentsTest, EachAtlasAnswersItsOwnSpritesAndStaysLoaded) {
  using enum UGUIAtlas::AtlasType;
  // A weak pointer does not keep the sprite alive, so its survival of the unloading shows that
  // something else owns it.
  const std::weak_ptr<const Sprite> first = UGUIAtlas::GetSprite(Build, "build01_1");
  Resources::UnloadUnused();
  EXPECT_FALSE(first.expired());
  EXPECT_EQ(UGUIAtlas::GetSprite(Build, "build01_1"), first.lock());
  // A sprite's name is looked up only in the atlas that is asked for, and a miss gives null.
  EXPECT_EQ(UGUIAtlas::GetSprite(game, "build01_1"), nullptr);
  EXPECT_EQ(UGUIAtlas::GetSprite(Tech, "build01_1"), nullptr);
}

}  // namespace
}  // namespace jv
