/*
 * The display must read 60 although game time runs at half speed and three seconds passed while it
 * was inactive.
 */
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using FrameRateCounterTest = EngineTest;

TEST_F(FrameRateCounterTest, CountsInRealTimeAndOnlyWhileItIsShown) {
  Time::timeScale = 0.5f;
  Node& display = Make(R"({"include": "UI/Parts/FPS", "active": false})");
  RunFor(3);
  display.SetActive(true);
  RunFrames(40);
  EXPECT_EQ(display.RequireComponent<Text>().text(), "60 FPS");
}

}  // namespace
}  // namespace jv
