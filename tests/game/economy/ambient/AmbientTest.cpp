/*
 * Watches animals and birds move along their paths, reading positions, animation names and alpha
 * frame by frame. The pauses are random, so the animal's checks are placed where the whole range
 * gives the same answer, and the birds are watched long enough to see the full spread. WatchBirds
 * builds a flock for each letter, records the flights and destroys the sky, so it can be called
 * repeatedly in one test.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/animation/PathAnimator.h"
#include "engine/animation/Skeleton.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using testing::ElementsAre;

class AmbientTest : public EngineTest {
 protected:
  // One flight: the path's node name, the animation flown and the pause before it in whole
  // seconds.
  struct Flight {
    std::string path;
    std::string animation;
    int pauseBefore;
  };

  // Watches a controller with a path of half a second for each letter.
  std::vector<Flight> WatchBirds(const std::string& names, int seconds) {
    WriteAsset("prefabs/Flock.json", R"({"children": [{"include": "Skeletal/animals/cranes"}], "components": {
      "PathAnimator": {"points": [[0, 0], [90, 0]], "duration": 0.5, "loop": true,
                       "events": [{"point": 0, "name": "start"}, {"point": 1, "name": "end"}]}}})");
    std::string children;
    for (const char name : names) {
      children +=
          std::string(children.empty() ? "" : ",") + R"({"include": "Flock", "name": ")" + name + "\"}";
    }
    Node& sky = Make(R"({"components": {"BirdPathController": {}}, "children": [)" + children + "]}");

    std::vector<Flight> flights;
    int idleFrames = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      RunFrames();
      auto flying = sky.GetComponentsInChildren<PathAnimator>();
      // An active path may still be standing still, so just the playing ones are kept.
      std::erase_if(flying, [](const PathAnimator* path) { return !path->playing(); });
      EXPECT_LE(flying.size(), 1u);
      if (flying.empty()) {
        ++idleFrames;
      } else if (idleFrames > 0) {
        // Reached in the first flying frame after a pause. Two flights without an idle frame
        // between them would be taken for one.
        const Node& flock = flying[0]->node();
        flights.push_back({flock.name, flock.GetComponentInChildren<Skeleton>()->animationName(),
                           (std::exchange(idleFrames, 0) + 10) / 60});
      }
    }
    sky.Destroy();
    return flights;
  }
};

TEST_F(AmbientTest, AnAnimalRestsWalksOnVanishesAndFadesBackIn) {
  Node& deer = Make(R"({"children": [{"include": "Skeletal/animals/deer"}], "components": {
    "PathAnimator": {"points": [[0, 0], [100, 0], [200, 0]], "duration": 2, "loop": true, "autoPlay": true,
      "events": [{"point": 0, "name": "other"}, {"point": 1, "name": "idle"}, {"point": 2, "name": "end"}]},
    "AnimalPathEvent": {"runAniName": "run", "idleAniName": "idle",
                        "idleDurationMinMax": [2, 2.1], "pathResetDurationMinMax": [3, 3.1]}}})");
  const Skeleton& body = *deer.GetComponentInChildren<Skeleton>();
  // A reference, so it follows the node as it moves.
  const float& x = deer.transform.anchoredPosition.x;

  // The path runs 100 units a second. The deer reaches the middle at 1 s and rests until 3 to 3.1
  // s, so at 2.9 s it is still there.
  RunFor(2.9);
  EXPECT_NEAR(x, 100, 0.01);
  EXPECT_EQ(body.animationName(), "idle");
  RunFor(0.6);
  EXPECT_GT(x, 120);
  EXPECT_EQ(body.animationName(), "run");
  // The end comes at 4 to 4.1 s, and this is 4.25 s.
  RunFor(0.75);
  EXPECT_EQ(body.alpha(), 0);
  // At 6.95 s the hidden wait of 3 to 3.1 s can't be over yet. It ends between 7 and 7.2 s, so at
  // 7.4 s the deer has gone 20 to 40 units.
  RunFor(2.7);
  EXPECT_NEAR(x, 200, 0.01);
  EXPECT_EQ(body.alpha(), 0);
  RunFor(0.45);
  EXPECT_LT(x, 50);
  EXPECT_THAT(body.alpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
  RunFor(0.5);
  EXPECT_EQ(body.alpha(), 1);
}

TEST_F(AmbientTest, BirdsNeverFlyAPathTwiceInARow) {
  const std::vector<Flight> flights = WatchBirds("abc", 900);
  std::set<std::string> paths;
  std::set<int> pauses;
  double glides = 0;
  // Starts at the second flight, since the first has none before it to compare with.
  for (std::size_t i = 1; i < flights.size(); ++i) {
    EXPECT_NE(flights[i].path, flights[i - 1].path);
    paths.insert(flights[i].path);
    pauses.insert(flights[i].pauseBefore);
    EXPECT_THAT(flights[i].animation, testing::AnyOf("run_1", "run_2"));
    glides += flights[i].animation == "run_2";
  }
  EXPECT_THAT(paths, ElementsAre("a", "b", "c"));
  EXPECT_THAT(pauses, ElementsAre(1, 2, 3, 4));
  // About a third of the flights use "run_2", and the margin allows for chance.
  EXPECT_NEAR(glides / static_cast<double>(flights.size()), 1.0 / 3, 0.09);
}

TEST_F(AmbientTest, AnOnlyPathIsFlownAgainAndWithNoneNothingFlies) {
  // Pauses last up to about 4 s and a flight 0.5 s, so the third flight starts by about 13 s.
  EXPECT_GE(WatchBirds("a", 15).size(), 3u);
  EXPECT_TRUE(WatchBirds("", 6).empty());
}

}  // namespace
}  // namespace jv
