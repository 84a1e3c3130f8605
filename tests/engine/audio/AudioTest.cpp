/*
 * Plays a short tone and judges it in two ways: by the loudness and samples of the mix when there
 * is a loopback device, and by the source's own clock when there is none. The tone lasts 0.6 s, a
 * length that many of the expected times rest on.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/assets/AssetError.h"
#include "engine/assets/PackagedAssets.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "tests/support/SoundTest.h"

namespace jv {
namespace {

AudioSource& MakeTone() {
  AudioSource& source = World::CreateNode("tone").AddComponent<AudioSource>();
  source.SetClip(Resources::Load<AudioClip>("audio/tone"));
  return source;
}

class AudioMixTest : public SoundTest {
 protected:
  // Without a listener the mix is silent, so one has to exist before a test plays the tone.
  AudioListener& listener = World::CreateNode("ears").AddComponent<AudioListener>();
  AudioSource& tone = MakeTone();
};

TEST_F(AudioMixTest, ADelayedSoundIsHeardFromItsDelayToItsEnd) {
  // The tone should sound from 0.3 s to 0.9 s after this call.
  tone.Play(0.3f);
  EXPECT_EQ(Loudness(0.3), 0);
  EXPECT_NEAR(Loudness(), 1, 0.05);
  EXPECT_NEAR(Loudness(0.5), 1, 0.05);
  EXPECT_NEAR(Loudness(), 0, 0.001);
}

TEST_F(AudioMixTest, VolumeMuteMasterVolumeAndTheListenerAllShapeTheMix) {
  // Looping keeps the tone from ending by itself, so silence below can come only from the mute or
  // the missing listener.
  tone.loop = true;
  tone.SetVolume(0.5f);
  tone.Play();
  EXPECT_NEAR(Loudness(), 0.5, 0.03);
  tone.SetMute(true);
  EXPECT_NEAR(Loudness(), 0, 0.001);
  tone.SetMute(false);
  AudioListener::SetVolume(0.5f);
  // The source's volume and the master volume multiply: 0.5 * 0.5.
  EXPECT_NEAR(Loudness(), 0.25, 0.02);
  listener.Destroy();
  EXPECT_NEAR(Loudness(), 0, 0.001);
}

TEST_F(AudioMixTest, ALoopStreamsWithoutAGapUntilItIsStopped) {
  tone.loop = true;
  tone.Play();
  Listen(0.1);
  const std::vector<float> mix = Listen(5);
  // A sample of a pure tone follows from its two neighbours; one beside a gap or a jump does not.
  const float ratio = 2 * std::cos(2 * 3.14159265f * 440 / AudioDevice::kLoopbackRate);
  for (std::size_t i = 1; i + 1 < mix.size(); ++i) {
    ASSERT_NEAR(mix[i - 1] + mix[i + 1], ratio * mix[i], 0.03) << "sample " << i;
    ASSERT_NE(std::abs(mix[i]) + std::abs(mix[i + 1]), 0) << "sample " << i;
  }
  tone.Stop();
  EXPECT_NEAR(Loudness(), 0, 0.001);
}

TEST_F(AudioMixTest, ALoopGoesOnAfterAFrameSoLongThatItRanDry) {
  tone.loop = true;
  tone.Play();
  // The stall is five times the length of the clip; running out of queued sound must not count as
  // the end of a loop.
  Stall(3);
  EXPECT_NEAR(Loudness(), 1, 0.05);
}

using SilentAudioTest = EngineTest;

TEST_F(SilentAudioTest, ASourceKeepsRealTimeWithNoDevice) {
  Time::timeScale = 0;
  AudioSource& tone = MakeTone();
  tone.SetMute(true);
  tone.Play(0.5f);
  RunFor(0.4);
  EXPECT_TRUE(tone.isPlaying());
  EXPECT_EQ(tone.time(), 0);
  RunFor(0.6);
  EXPECT_NEAR(tone.time(), 0.5, 0.001);
  RunFor(0.15);
  // 0.65 s have passed since the delay ended, more than the clip's 0.6 s. Neither the mute nor the
  // zero time scale holds the clock back.
  EXPECT_FALSE(tone.isPlaying());

  tone.loop = true;
  tone.Play();
  RunFor(1.5);
  tone.loop = false;
  // 1.5 s is two full passes of 0.6 s and 0.3 s of the third, which then plays out because looping
  // is off.
  EXPECT_NEAR(tone.time(), 0.3, 0.001);
  RunFor(0.35);
  EXPECT_FALSE(tone.isPlaying());
}

TEST_F(SilentAudioTest, ABadClipIsAnErrorThatNamesItsFile) {
  WriteAsset("audio/empty.ogg", "");
  WriteAsset("audio/text.ogg", "not a sound");
  // The beginning of a real sound file, so the failure comes from the missing rest.
  WriteAsset("audio/cut.ogg", PackagedAssets::Read("audio/tone.ogg").substr(0, 2000));
  for (const std::string path : {"audio/absent", "audio/empty", "audio/text", "audio/cut"}) {
    EXPECT_THAT([&] { Resources::Load<AudioClip>(path); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(path + ".ogg")));
  }
}

}  // namespace
}  // namespace jv
