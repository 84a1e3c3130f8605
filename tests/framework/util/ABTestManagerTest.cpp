/*
 * Checks how a test's variant is drawn by weight, kept in the preferences and reported as text.
 * Registering a test first looks for a stored variant and draws when none fits, so the saves
 * written beforehand decide the outcomes here.
 */
#include "framework/util/ABTestManager.h"

#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using ABTestManagerTest = EngineTest;

TEST_F(ABTestManagerTest, TheDrawFallsByTheWeights) {
  const Preferences::Batch oneSave;
  for (int seed = 0; seed < 40; ++seed) {
    Random::Seed(seed);
    // The weights 1, 1, 0, 3 add up to 5, so draws 0 to 4 give 0, 1, 3, 3, 3. Seeding again
    // repeats the same draw inside the manager.
    const int expected = std::array{0, 1, 3, 3, 3}[Random::Range(0, 5)];
    Random::Seed(seed);
    ABTestManager::SetWithWeights(std::to_string(seed), {1, 1, 0, 3});
    EXPECT_EQ(ABTestManager::Get(std::to_string(seed)), expected);
  }
  EXPECT_THROW(ABTestManager::Set("empty", -1), std::invalid_argument);
}

TEST_F(ABTestManagerTest, AStoredVariantStandsWhileTheTestHasIt) {
  WriteSave(R"({"abtest_b": 2, "abtest_a": "damaged"})");
  EXPECT_EQ(ABTestManager::ToString(), "");
  EXPECT_THROW(ABTestManager::Get("b"), std::out_of_range);
  ABTestManager::SetWithWeights("b", {1, 0, 0});
  ABTestManager::SetWithWeights("a", {0, 1});
  // The damaged text counts as a stored 0; a fresh draw from {0, 1} would give 1.
  EXPECT_EQ(ABTestManager::ToString(), "b-2,a-0");

  // With two variants left, the stored 2 is out of range and is drawn anew.
  ABTestManager::SetWithWeights("b", {0, 1});
  ABTestManager::Fixed("b", 9);
  Preferences::Reload();
  EXPECT_EQ(Saved("abtest_b"), "1");
  EXPECT_EQ(ABTestManager::ToString(), "b-9,a-0");
}

TEST_F(ABTestManagerTest, TheDefaultTestIsNamedAfterTheVersion) {
  Settings::Get().version = "1.0.3";
  ABTestManager::SetWithWeights({0, 1});
  ABTestManager::Set(2);
  EXPECT_EQ(ABTestManager::abtValue(), "v1.0.3.1");
  EXPECT_EQ(Saved("abtest_v1.0.3"), "1");
}

}  // namespace
}  // namespace jv
