/*
 * Checks the effects that GameManager plays over a scene: a flight between two nodes that runs a
 * callback, a flash over one node, the move of simulations into a custom space, and the searches
 * of a node's ancestors. The fixture writes its own small flight prefab and places the two nodes,
 * and its helper sends a flight between them with a callback that counts credits. The tests then
 * advance frames or time and look at the particles, the counter and the log.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class EffectsTest : public EngineTest {
 protected:
  EffectsTest() {
    WriteAsset("prefabs/fly.json",
               R"({"name": "fly", "components": {"ParticleSystem": {"sprite": "game/sparkle",
        "burst": 5, "autoPlay": true, "lifetime": [1.1, 1.2], "space": "world"}, "ParticleSystemTarget": {}}})");
  }

  void Fly(const std::string& path) {
    GameManager::PlayFlyEffect(path, start, target, [this] { ++credits; });
  }

  // With the pivot at (0, 0) the position is the lower left corner, so the node covers x from -200
  // to -100 and y from 0 to 40, which is the rectangle that the flash test checks against.
  Node& start = Make(R"({"name": "start", "position": [-200, 0], "size": [100, 40], "pivot": [0, 0]})");
  Node& target = Make(R"({"position": [300, 500]})");
  int credits = 0;
};

TEST_F(EffectsTest, AFlightCreditsOnArrivalAndThenGoes) {
  Fly("fly");
  RunFrames(2);
  ParticleSystem& system = *World::FindComponent<ParticleSystem>();
  EXPECT_LT(glm::distance(system.particles()[0].position, start.transform.position()), 40);
  // The prefab gives a particle 1.1 to 1.2 seconds to live. After about one second it is within a
  // unit of the target but not yet credited, and the 0.3 seconds that follow pass even the longest
  // life.
  RunFor(1);
  EXPECT_LT(glm::distance(system.particles()[0].position, target.transform.position()), 1);
  EXPECT_EQ(credits, 0);
  RunFor(0.3);
  EXPECT_EQ(credits, 1);
  RunFor(1);
  EXPECT_FALSE(World::Find("fly"));
  EXPECT_EQ(credits, 1);
}

TEST_F(EffectsTest, AFlightThatCannotStartOrArriveStillCredits) {
  // The payment that it decorates goes on.
  Fly("missing");
  EXPECT_EQ(credits, 1);
  EXPECT_EQ(Logged("exception in start: prefabs/missing.json"), 1);
  expectedFaults = 1;
  Fly("fly");
  // The target goes before a single frame of the flight has run, so no particle can reach it, and
  // the second credit has to come all the same.
  target.Destroy();
  RunFor(2.1);
  EXPECT_EQ(credits, 2);
}

TEST_F(EffectsTest, AFlashSparklesOnItsParent) {
  GameManager::PlayFlash(start);
  RunFor(0.3);
  ParticleSystem& system = *World::FindComponent<ParticleSystem>();
  ASSERT_FALSE(system.particles().empty());
  for (const Particle& particle : system.particles()) {
    const Vec2 world = TransformPoint(system.transform().localToWorld(), particle.position);
    EXPECT_TRUE((Rect{{-200, 0}, {-100, 40}}.Contains(world)));
  }
}

TEST_F(EffectsTest, AFlashKeepsToTheMeshOfAParentThatHasOne) {
  // The triangle lies on the negative side of the node's origin, while the node's own rectangle
  // runs from (0, 0) to (100, 40). Sparkles spread over the rectangle would therefore fail the
  // check below.
  start.AddComponent<MeshFilter>().mesh =
      std::make_shared<Mesh>(Mesh{.vertices = {{0, 0, 0}, {-50, 0, 0}, {0, -50, 0}}, .triangles = {0, 1, 2}});
  GameManager::PlayFlash(start);
  RunFor(0.3);
  ParticleSystem& system = *World::FindComponent<ParticleSystem>();
  ASSERT_FALSE(system.particles().empty());
  for (const Particle& particle : system.particles()) {
    // Adding the system's local position turns the particle's place into the coordinates of the
    // parent, in which the mesh is given. The point (-20, -20) lies inside with a sum of -40, and
    // (-30, -30) lies beyond the slanted edge with -60.
    const Vec2 place = particle.position + system.transform().localPosition();
    EXPECT_TRUE(place.x < 0 && place.y < 0 && place.x + place.y >= -50);
  }
}

TEST_F(EffectsTest, OnlyWorldSimulationsMoveIntoACustomSpace) {
  auto& local = GameManager::PlayEffect("flash", start).RequireComponent<ParticleSystem>();
  // The flight hangs under the flash, so one call on the start node has to reach a nested system
  // and still leave the local one around it as it was.
  auto& world = World::Instantiate("fly", &local.node()).RequireComponent<ParticleSystem>();
  GameManager::TranslateEffectSimulationWorldToCustom(start, target);
  EXPECT_EQ(local.space, ParticleSystem::Space::Local);
  EXPECT_EQ(world.space, ParticleSystem::Space::Custom);
  EXPECT_EQ(world.customSpace.get(), &target);
}

TEST_F(EffectsTest, SearchesOfTheAncestorsSkipTheNodeItself) {
  Node& outer = World::Instantiate("fly", &start);
  Node& inner = World::Instantiate("fly", &outer.CreateChild("between"));
  // FindInParents counts the node it is given, while the two searches below begin at its parent.
  // That is why the outer node, which has no ancestor called "fly", finds nothing by name.
  EXPECT_EQ(&GameManager::FindInParents<ParticleSystem>(&inner)->node(), &inner);
  EXPECT_EQ(GameManager::FindGameObjectByComponentInAllParent<ParticleSystem>(&inner), &outer);
  EXPECT_EQ(GameManager::FindGameObjectByNameInAllParent(&inner, "fly"), &outer);
  EXPECT_EQ(GameManager::FindGameObjectByNameInAllParent(&outer, "fly"), nullptr);
  EXPECT_EQ(GameManager::FindGameObjectByNameInAllParent(nullptr, "fly"), nullptr);
}

}  // namespace
}  // namespace jv
