/*
 * Enters the village with stored building levels, raises a building or taps it, and checks the
 * stage shown, its scale, its particles and the step's callback. Raise follows the order of a
 * purchase: the level goes up first, and Build is then given the new level, the table row and a
 * callback that counts its calls. The waits add up from the moment of the raise, so changing one
 * shifts the checks after it.
 */
#include "game/economy/buildings/BuildManager.h"

#include "engine/animation/ParticleSystem.h"
#include "framework/audio/SampleSound2D.h"
#include "tests/game/economy/buildings/BuildingsTest.h"

namespace jv {
namespace {

class BuildManagerTest : public BuildingsTest {
 protected:
  // The names of the stages that the building shows.
  static std::string Shown(const char* key) {
    // Joins the names of all active stages, so two showing at once fail a comparison just as none
    // does.
    std::string names;
    for (const auto& stage : Building(key).children()) names += stage->activeSelf() ? stage->name : "";
    return names;
  }
  static float Scale(const char* key) { return Building(key).transform.localScale.x; }
  static bool Sparkles(const char* key) {
    // The building may have no particle system among the stages it shows, hence the null check.
    const auto* particles = Building(key).GetComponentInChildren<ParticleSystem>();
    return particles && particles->isEmitting();
  }

  void Raise(int rowKey) {
    const BuildTemplate& step = BuildTemplate::Require(rowKey);
    GameManager::AddBuildLevel(step.Type);
    GameManager::mainScene->ccBuildManager_BuildManager->Build(
        step.Type, GameManager::GetBuildLevel(step.Type), step, [this] { ++calledBack; });
  }

  int calledBack = 0;
};

TEST_F(BuildManagerTest, BuildingsComeUpQuietlyAtTheirStoredLevels) {
  EnterWith(0, {{"Build01", 5}, {"Build02", 2}, {"Build06", 6}});
  // The stored level is one above the stage: 5 shows stage4, and 2 shows stage1. A building
  // without a stored level shows nothing and has scale 0.
  EXPECT_EQ(Shown("Build01"), "stage4");
  EXPECT_EQ(Shown("Build02"), "stage1");
  EXPECT_EQ(Shown("Build06"), "stage5");
  EXPECT_EQ(Scale("Build06"), 1);
  EXPECT_EQ(Shown("Build03"), "");
  EXPECT_EQ(Scale("Build03"), 0);
  EXPECT_TRUE(Sparkles("Build01"));
  // Coming up at a stored level must leave no build effect and no sound behind.
  EXPECT_TRUE(Named("Build01Spine").children().empty());
  EXPECT_FALSE(SampleSound2D::QueryEffect("2003"));
}

TEST_F(BuildManagerTest, AFirstBuildGrowsOutOfTheEffectAndPaysWhenTheHappinessLands) {
  EnterWith(0);
  const int before = GameManager::happiness();
  Raise(3001);
  EXPECT_EQ(Named("Build03Spine").children().size(), 1u);
  EXPECT_TRUE(SampleSound2D::IsEffectPlaying("2003"));
  // The building is still hidden at 1.55 s and full size by 2.45 s. The callback comes between
  // 2.85 and 3 s.
  RunFor(1.55);
  EXPECT_EQ(Scale("Build03"), 0);
  RunFor(0.9);
  EXPECT_EQ(Scale("Build03"), 1);
  EXPECT_EQ(Shown("Build03"), "stage1");
  // The building stands already, but its happiness has not been added yet.
  EXPECT_EQ(GameManager::happiness(), before);
  RunFor(0.4);
  EXPECT_EQ(calledBack, 0);
  RunFor(0.15);
  EXPECT_EQ(calledBack, 1);
  RunFor(3);
  EXPECT_EQ(GameManager::happiness(), before + BuildTemplate::Require(3001).happiness);
  EXPECT_TRUE(Named("Build03Spine").children().empty());
}

TEST_F(BuildManagerTest, AnUpgradeSwapsTheStageWhileTheBuildingIsAway) {
  EnterWith(0, {{"Build01", 4}});
  EXPECT_FALSE(Sparkles("Build01"));
  Raise(1004);
  // The old stage keeps its full size at first, and stage3 is still the one shown at 1.25 s.
  RunFor(0.75);
  EXPECT_EQ(Scale("Build01"), 1);
  RunFor(0.5);
  EXPECT_EQ(Shown("Build01"), "stage3");
  RunFor(0.3);
  // By 1.55 s the stage has changed while the scale is 0, so the swap itself is never seen.
  EXPECT_EQ(Shown("Build01"), "stage4");
  EXPECT_EQ(Scale("Build01"), 0);
  EXPECT_FALSE(Sparkles("Build01"));
  RunFor(0.9);
  EXPECT_EQ(Scale("Build01"), 1);
  EXPECT_TRUE(Sparkles("Build01"));
  RunFor(0.55);
  EXPECT_EQ(calledBack, 1);
}

TEST_F(BuildManagerTest, AStepEndsWithoutItsEffect) {
  // Gives the effect a skeleton named "nowhere", so the step can't count on the effect to finish
  // it. The asset is written before the village is entered.
  WriteAsset("prefabs/Skeletal/build/buildSpine.json",
             R"({"components": {"SkeletonGraphic": {"skeleton": "nowhere"}}})");
  EnterWith(0);
  Raise(2001);
  RunFor(3);
  EXPECT_EQ(calledBack, 1);
}

TEST_F(BuildManagerTest, ATapBouncesTheBuildingBackToItsSizeAndOpensItsCard) {
  EnterWith(0, {{"Build04", 3}});
  // Starts from a size other than 1. A bounce that returned to the size it found would end at 0.8.
  Building("Build04").transform.localScale = Vec3(0.8f);
  Tap(Building("Build04"), 0.2);
  // During the bounce input is off and the card is not open yet.
  EXPECT_FALSE(IsInputOn());
  EXPECT_FALSE(IsPanelOpen());
  RunFor(0.5);
  EXPECT_NEAR(Scale("Build04"), 1, 0.01);
  EXPECT_TRUE(IsInputOn());
  EXPECT_TRUE(Row("Build04").FindChild("seleted")->activeSelf());
}

TEST_F(BuildManagerTest, ADragOnABuildingPansTheVillageAndAnEmptyPlotTakesNoTap) {
  // Set before entering, because how far the village pans depends on the screen's shape.
  Screen::SetSize(1080, 1920);
  EnterWith(0, {{"Build01", 2}});
  Drag(Building("Build01"), 150);
  Tap(Building("Build05"));
  EXPECT_GT(Named("GameInter").transform.anchoredPosition.x, 0);
  // Covers both the drag and the tap on the empty plot. The tap below then shows that the same
  // building does open its card.
  EXPECT_FALSE(IsPanelOpen());
  Tap(Building("Build01"));
  EXPECT_TRUE(IsPanelOpen());
}

}  // namespace
}  // namespace jv
