#include <algorithm>

#include "framework/audio/SampleSound2D.h"
#include "game/core/GameApplication.h"
#include "game/core/config/Tables.h"
#include "tests/support/SoundTest.h"

namespace jv {
namespace {

class ShippedSoundsTest : public SoundTest {
 protected:
  ShippedSoundsTest() { GameApplication::Instance(); }

  // Each of a reel's six faces plays the landing, all in one frame.
  static void Play(const std::string& key) {
    for (int times = key == "2007" ? 6 : 1; times > 0; --times) SampleSound2D::PlayEffect(key);
  }

  float Peak(double seconds) {
    const auto [lowest, highest] = std::ranges::minmax(Listen(seconds));
    // The clips are stereo, and the test's one channel is the sum of both.
    return std::max(-lowest, highest) / 2;
  }
};

TEST_F(ShippedSoundsTest, EveryEffectRisesAboveTheMusicWithoutClippingAndOnlyTheReelsLoop) {
  SampleSound2D::PlayBackground("1001", 0, 0);
  const float music = Peak(12);
  EXPECT_GT(music, 0.05);
  SampleSound2D::StopBackground();

  for (const SoundTemplate* row : SoundTemplate::Dic()) {
    if (row->key == "1001") continue;
    SCOPED_TRACE(row->ClipPath);
    Play(row->key);
    const float effect = Peak(5);
    EXPECT_GT(effect, music);
    EXPECT_LT(effect + music, 0.9);
    EXPECT_EQ(SampleSound2D::IsEffectPlaying(row->key), row->key == "2008");
    SampleSound2D::StopAllEffect();
  }

  // The busiest moment of the game.
  Play("2008");
  const float reels = Peak(3);
  SampleSound2D::StopAllEffect();
  Play("2007");
  EXPECT_LT(music + reels + Peak(1), 1);
}

}  // namespace
}  // namespace jv
