/*
 * Checks that a reward carried by an effect is saved exactly once, whether the effect arrives, the
 * game loses focus, the node goes or the engine shuts down. Each ending has a turn at coming
 * first, and then all of them run again without adding to the 25.
 */
#include "game/core/RewardInFlight.h"

#include "engine/host/Engine.h"
#include "game/core/GameManager.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using RewardInFlightTest = EngineTest;

TEST_F(RewardInFlightTest, IsSavedOnceByWhicheverEndComesFirst) {
  Ref<Node> effect;
  Callback arrive;
  const std::vector<Callback> ends = {[&] { arrive(); }, [] { Engine::SetFocus(false); },
                                      [&] {
                                        // The node may already be gone when this ending is
                                        // repeated, and the reference is then empty.
                                        if (effect) effect->Destroy();
                                        RunFrames();
                                      },
                                      [] { Engine::Shutdown(); }};
  for (const Callback& first : ends) {
    GameManager::SetFoodCount(0);
    effect = World::CreateNode("effect");
    arrive = RewardInFlight::Carry(*effect, [] { GameManager::AddFoodCount(25); });
    // Gaining focus and the passing of time are not endings, so nothing may be saved yet.
    Engine::SetFocus(true);
    RunFor(1);
    EXPECT_EQ(Saved("FoodCount"), "0");

    first();
    EXPECT_EQ(Saved("FoodCount"), "25");
    for (const Callback& later : ends) later();
    arrive();
    EXPECT_EQ(Saved("FoodCount"), "25");
  }
}

}  // namespace
}  // namespace jv
