/*
 * Drives a single reel through start, stop and landing, and checks where its six faces come to
 * rest. A spin needs its stopIndex first, then SetBeginMove, some frames of turning, and
 * SetPauseMove, after which the reel slows down and calls endCallback once. The last tests check
 * that a reel with unusable settings is refused as it is made.
 */
#include "game/economy/labour/LuckyDraw.h"

#include "engine/assets/AssetError.h"
#include "game/core/GameApplication.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class LuckyDrawTest : public EngineTest {
 protected:
  LuckyDrawTest() { GameApplication::Instance(); }

  // The given fields override those of the shared reel part, so an empty string tests the part as
  // it is.
  LuckyDraw& MakeReel(const std::string& fields) {
    return Make(R"({"include": "UI/Parts/Reel", "components": {"LuckyDraw": {)" + fields + "}}}")
        .RequireComponent<LuckyDraw>();
  }
  static float Height(const LuckyDraw& reel, int face) {
    return reel.node().children().at(static_cast<std::size_t>(face))->transform.localPosition().y;
  }
};

TEST_F(LuckyDrawTest, StopsOnEveryFaceSpinAfterSpinWithItsFacesEvenlySpaced) {
  for (const char* fields : {"", R"("needSlow": true, "addCircle": 1)"}) {
    LuckyDraw& reel = MakeReel(fields);
    int landings = 0;
    reel.endCallback = [&] { ++landings; };

    for (int spin = 0; spin < 24; ++spin) {
      // Gives 0, 0, 1, 3, 5, 2, 0, 4 and so on: every face comes up, and one even twice running.
      reel.stopIndex = spin * spin / 3 % 6;
      reel.SetBeginMove(true);
      // One more frame each time lets the stop begin at a different point of the turn.
      RunFrames(20 + spin);
      reel.SetPauseMove(true);
      RunFor(3.5);

      ASSERT_EQ(landings, spin + 1);
      ASSERT_NEAR(Height(reel, reel.stopIndex), reel.midHigh, 0.01);
      for (int below = 1; below < 6; ++below) {
        const float offset =
            Height(reel, (reel.stopIndex + below) % 6) + static_cast<float>(below) * reel.space;
        // A face may have wrapped round the strip. With a space of 150, the second face below lies
        // at -300 or at 600; adding 300 gives 0 or 900, both whole turns. The signed remainder
        // keeps a tiny error near zero on either side.
        ASSERT_NEAR(std::remainder(offset, 6 * reel.space), 0, 0.1) << "spin " << spin;
      }
    }
  }
}

TEST_F(LuckyDrawTest, ANewStartCallsOffAStopThatIsUnderWay) {
  // Without a delay the stop is under way at once, and the extra circles keep it from landing
  // within the first second.
  LuckyDraw& reel = MakeReel(R"("addCircle": 3, "delayPauseTime": [0, 0])");
  reel.endCallback = [] { ADD_FAILURE() << "the reel landed"; };
  reel.SetBeginMove(true);
  reel.SetPauseMove(true);
  RunFor(1);
  reel.SetBeginMove(true);
  RunFor(5);
}

TEST_F(LuckyDrawTest, ReturnZeroCentresTheNearestFace) {
  LuckyDraw& reel = MakeReel("");
  int nearest = 0;
  while (Height(reel, nearest) != 0) ++nearest;
  // The shift must stay under half the space, or the neighbour above would become the nearest.
  for (const auto& face : reel.node().children()) face->transform.anchoredPosition.y -= 60;

  reel.StartTask(reel.ReturnZero());
  RunFor(3);
  EXPECT_NEAR(Height(reel, nearest), 0, 0.5);
}

TEST_F(LuckyDrawTest, RefusesAGeometryThatWouldTearTheReelApart) {
  EXPECT_THROW(MakeReel(R"("space": 140)"), AssetError);
  EXPECT_THROW(MakeReel(R"("maxSpeed": 151)"), AssetError);
}

TEST_F(LuckyDrawTest, RefusesAFaceAnchoredAwayFromItsPivot) {
  const auto reelWithLastFace = [&](const std::string& anchor) {
    std::string faces;
    for (const char* name : {"a", "b", "c", "d", "e"})
      faces += R"({"name": ")" + std::string(name) + R"("}, )";
    // The bounds lie 900 apart, exactly six spaces of 150, so the anchor is all that can be
    // refused here.
    Make(R"({"size": [164, 388], "components": {"LuckyDraw": {"maxHigh": 300, "minHigh": -600, "space": 150}},
             "children": [)" +
         faces + R"({"name": "f", "anchor": )" + anchor + "}]}");
  };
  EXPECT_NO_THROW(reelWithLastFace("[0.5, 0.5]"));
  EXPECT_THROW(reelWithLastFace("[0.5, 1]"), AssetError);
  EXPECT_THROW(reelWithLastFace(R"("stretch")"), AssetError);
}

}  // namespace
}  // namespace jv
