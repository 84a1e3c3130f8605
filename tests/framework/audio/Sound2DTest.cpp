/*
 * Listens to the mixed output to check both layers of sound: Sound2D, which plays files and
 * numbers its effects, and SampleSound2D, which turns keys into files through two delegates. The
 * fixture sets the delegates and adds Sound2D to a node, whose AudioSource components show how
 * sources are created, reused and removed. Loudness measures what is really heard, so muting and
 * fading are judged by the result.
 */
#include "framework/audio/Sound2D.h"

#include "engine/assets/PackagedAssets.h"
#include "engine/storage/Preferences.h"
#include "framework/audio/SampleSound2D.h"
#include "tests/support/SoundTest.h"

namespace jv {
namespace {

class Sound2DTest : public SoundTest {
 protected:
  Sound2DTest() {
    // A copy of the same recording under another name: a different track, yet equally loud.
    WriteAsset("audio/other.ogg", PackagedAssets::Read("audio/tone.ogg"));
    SampleSound2D::OnKey2Audio = [](const std::string& key) {
      return SampleSound2D::AudioInfo{"audio/" + key, true, 0, 0.5f};
    };
    SampleSound2D::OnKey2AudioNoParam = [](const std::string& key) { return "audio/" + key; };
    application.AddComponent<Sound2D>();
  }

  std::vector<AudioSource*> Sources() const { return application.GetComponents<AudioSource>(); }

  Node& application = World::CreateNode("application");
};

TEST_F(Sound2DTest, AKeyStandsForItsLatestPlay) {
  SampleSound2D::PlayEffect("tone");
  EXPECT_NEAR(Loudness(1), 0.5, 0.03);
  // Starts after 0.2 seconds at full volume, so after 0.3 seconds it has played for 0.1.
  SampleSound2D::PlayEffect("tone", false, 0.2f, 1);
  Listen(0.3);
  EXPECT_NEAR(SampleSound2D::GetEffectTime("tone"), 0.1, 0.001);
  SampleSound2D::StopEffect("tone");
  EXPECT_FALSE(SampleSound2D::IsEffectPlaying("tone"));
  // Only the later play was stopped. The first still sounds at 0.5, although the key no longer
  // leads to it; StopAllEffect does reach it.
  EXPECT_NEAR(Loudness(), 0.5, 0.03);
  SampleSound2D::StopAllEffect();
  EXPECT_NEAR(Loudness(), 0, 0.001);
}

TEST_F(Sound2DTest, AReusedSourceCannotBeStoppedByItsEarlierPlay) {
  EXPECT_EQ(Sound2D::PlayEffect("audio/tone"), 1);
  Sound2D::QueryEffect(1)->Stop();
  // Takes over the source that was just stopped, but under a new number. Stopping the old number 1
  // must therefore leave this play alone.
  EXPECT_EQ(Sound2D::PlayEffect("audio/tone", 5), 2);
  EXPECT_EQ(Sources().size(), 1u);
  Sound2D::StopEffect(1);
  EXPECT_TRUE(Sound2D::IsEffectPlaying(2));

  EXPECT_EQ(Sound2D::PlayEffect("audio/tone"), 3);
  EXPECT_EQ(Sources().size(), 2u) << "a source that waits for its start is taken";
  RunFor(0.7);
  EXPECT_EQ(Sound2D::QueryEffect(3), nullptr);
}

TEST_F(Sound2DTest, MusicCrossFadesButNeverRestartsWhilePlaying) {
  SampleSound2D::PlayBackground("tone", 1, 1);
  EXPECT_LT(Loudness(), 0.15);
  Listen(1);
  // The same track is already playing, so neither the fade nor the sound starts over, and no
  // second source is added.
  SampleSound2D::PlayBackground("tone", 1, 1);
  EXPECT_NEAR(Loudness(), 0.5, 0.03);
  ASSERT_EQ(Sources().size(), 1u);

  SampleSound2D::PlayBackground("other", 1, 1);
  Listen(0.5);
  // The fade is a curve, not a line: halfway, the old track is at a quarter of its 0.5 and the new
  // one at three quarters. The two still add up to 0.5.
  EXPECT_NEAR(Sources().at(0)->volume(), 0.125, 0.01);
  EXPECT_NEAR(Sources().at(1)->volume(), 0.375, 0.01);
  Listen(0.6);
  // 1.1 seconds into the fade, the source of the old track has been removed.
  EXPECT_EQ(Sources().size(), 1u);

  SampleSound2D::StopBackground();
  EXPECT_NEAR(Loudness(), 0, 0.001);
  // The same track as before, but it was stopped, so this time it does start again.
  SampleSound2D::PlayBackground("other", 0, 0);
  EXPECT_NEAR(Loudness(), 0.5, 0.03);
}

TEST_F(Sound2DTest, TheTwoMuteSwitchesAreStoredAndActAtOnce) {
  // Set directly in the preferences, so the stored value has to count from the first play.
  Preferences::SetInt("IsBackgroundMute", 1);
  Sound2D::PlayBackground("audio/other", 0.25f, 0, 0);
  SampleSound2D::PlayEffect("tone");
  EXPECT_NEAR(Loudness(), 0.5, 0.03);
  SampleSound2D::SetIsSoundEffectMute(true);
  SampleSound2D::PlayEffect("tone");
  // The mute silences the effect that is already sounding as well as the one just started.
  EXPECT_NEAR(Loudness(), 0, 0.001);
  SampleSound2D::SetIsBackgroundMute(false);
  // The music was started while muted; lifting the mute makes it heard at its own volume without
  // another play.
  EXPECT_NEAR(Loudness(), 0.25, 0.02);
  EXPECT_EQ(Preferences::GetInt("IsSoundEffectMute"), 1);
  EXPECT_EQ(Preferences::GetInt("IsBackgroundMute"), 0);
}

TEST_F(Sound2DTest, ASoundThatCannotBePlayedIsLoggedAndItsCallerCarriesOn) {
  SampleSound2D::PlayEffect("absent");
  expectedFaults = 1;
  EXPECT_EQ(Logged("audio/absent.ogg"), 1);
  // Without the delegate a key cannot be resolved, so each of the two calls logs the message and
  // plays nothing. The constructor sets the delegate again for the next test.
  SampleSound2D::OnKey2Audio = nullptr;
  SampleSound2D::PlayEffect("tone");
  SampleSound2D::PlayBackground("tone", 0, 0);
  EXPECT_EQ(Logged("必须做一个Key转audio信息的代理！"), 2);
  EXPECT_EQ(Loudness(), 0);
}

}  // namespace
}  // namespace jv
