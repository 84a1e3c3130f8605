/*
 * Checks that a FishPathController plays its active child paths one after the other and starts
 * over after the last.
 */
#include "engine/animation/PathAnimator.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using FishPathControllerTest = EngineTest;

TEST_F(FishPathControllerTest, TheActivePathsTakeTurnsForever) {
  // A controller without paths has to get through the frames below too.
  Make(R"({"components": {"FishPathController": {}}})");
  Node& pond = Make(R"({"components": {"FishPathController": {}}, "children": [
    {"name": "a", "components": {"PathAnimator": {"points": [[0, 0], [9, 0]], "duration": 1}}},
    {"name": "x", "active": false, "components": {"PathAnimator": {"points": [[0, 0], [9, 0]]}}},
    {"name": "b", "components": {"PathAnimator": {"points": [[0, 0], [9, 0]], "duration": 2}}}]})");
  std::string swimming;
  // Samples mid-second: a swims for 1 s and b for 2 s, giving "abb" and then the same again.
  RunFor(0.5);
  for (int second = 0; second < 7; ++second) {
    for (const PathAnimator* path : pond.GetComponentsInChildren<PathAnimator>(Search::All)) {
      if (path->playing()) swimming += path->name();
    }
    RunFor(1);
  }
  EXPECT_EQ(swimming, "abbabba");
}

}  // namespace
}  // namespace jv
