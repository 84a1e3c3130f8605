#include "engine/video/VideoPlayer.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/assets/PackagedAssets.h"
#include "engine/core/Random.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class VideoPlayerTest : public EngineTest {
 protected:
  void Draw() const {
    DrawList list;
    View(node.RequireComponent<Camera>(), Vec2(100)).Draw(list);
  }
  // Which of red, green and blue are lit in the texture at these fractions from its upper left corner.
  std::string ColourAt(float x = 0.5f, float y = 0.2f) const {
    Draw();
    // Neither a poster nor a video's frame lets anything through, so nothing need be drawn under them.
    EXPECT_TRUE(player.texture()->opaque());
    const Bitmap picture = player.texture()->ReadPixels();
    const Pixel pixel = picture.At(x * picture.width, y * picture.height);
    EXPECT_EQ(pixel[3], 255);
    return std::string(pixel[0] > 200, 'r') + std::string(pixel[1] > 200, 'g') +
           std::string(pixel[2] > 200, 'b');
  }

  Node& node = Make(R"({"components": {"Camera": {}, "VideoPlayer": {"clip": "video/red_then_blue"}}})");
  VideoPlayer& player = node.RequireComponent<VideoPlayer>();
  const std::string video = PackagedAssets::Read("video/red_then_blue.mp4");
  TempFolder folder;
};

TEST_F(VideoPlayerTest, AClipPlaysUprightAndInTimeAndStaysOnItsLastPicture) {
  EXPECT_FLOAT_EQ(player.length(), 1);
  RunFor(1);
  EXPECT_EQ(player.texture(), nullptr);
  player.Play();
  EXPECT_EQ(player.texture()->size(), Vec2(50, 30));
  EXPECT_EQ(ColourAt(), "r");
  EXPECT_EQ(ColourAt(0.99f, 0.99f), "rgb");
  RunFor(0.47);
  EXPECT_EQ(ColourAt(), "r");
  RunFor(0.05);
  EXPECT_EQ(ColourAt(), "b");
  RunFor(0.6);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(ColourAt(), "b");
}

// There the texture keeps no copy of a frame, so that what reads its pixels reads the GPU's.
TEST_F(VideoPlayerTest, InAWindowAClipPlaysAsWithout) {
  Renderer::OpenOffscreen();
  player.Play();
  EXPECT_EQ(ColourAt(), "r");
  EXPECT_EQ(ColourAt(0.99f, 0.99f), "rgb");
  RunFor(0.52);
  EXPECT_EQ(ColourAt(), "b");
  EXPECT_EQ(player.texture()->ReadPixels().width, 50);
}

// Each way of mapping a frame's samples to RGB, and each range, would show this colour otherwise; both at the
// frame's size and scaled.
TEST_F(VideoPlayerTest, AClipShowsTheColoursOfItsMatrixAndRange) {
  const Pixel orange{200, 100, 50, 255};
  for (const char* clip : {"orange_601", "orange_601_full_range", "orange_709", "orange_709_full_range"}) {
    for (const int size : {16, 5}) {
      Node& shown = Make(fmt::format(
          R"({{"components": {{"Camera": {{}}, "VideoPlayer": {{"clip": "video/{}"}}}}}})", clip));
      auto& orangePlayer = shown.RequireComponent<VideoPlayer>();
      if (size != 16) orangePlayer.SetTargetTexture(Texture::CreateForFrames(size, size));
      orangePlayer.Play();
      DrawList list;
      View(shown.RequireComponent<Camera>(), Vec2(100)).Draw(list);
      const Bitmap picture = orangePlayer.texture()->ReadPixels();
      ASSERT_EQ(picture.width, size) << clip;
      const Pixel pixel = picture.At(size / 2, size / 2);
      for (int channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(pixel[channel], orange[channel], 3) << clip << " at " << size << ", channel " << channel;
    }
  }
}

TEST_F(VideoPlayerTest, AClipShowsItsPosterUntilItsDecoderHasOpenedAfterAFrame) {
  WriteAsset("video/posted.mp4", video);
  WriteAsset("video/posted.jpg", Bitmap(20, 10, {0, 255, 0, 255}).EncodePng());
  player.SetClip("video/posted");
  EXPECT_FLOAT_EQ(player.length(), 1);
  player.Play();
  ASSERT_NE(player.texture(), nullptr);
  EXPECT_EQ(player.texture()->size(), Vec2(20, 10));
  EXPECT_EQ(player.texture()->ReadPixels().At(10, 5), (Pixel{0, 255, 0, 255}));
  // Loading the decoder's libraries would hold up the poster, so that waits for a frame.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(ColourAt(), "g");
  RunFrames();
  // Without the video's time moving on, its first frame takes over once the decoder has opened.
  for (int tries = 0; tries < 500 && ColourAt() == "g"; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ColourAt(), "r");
  EXPECT_EQ(player.texture()->size(), Vec2(50, 30));
  RunFor(0.52);
  EXPECT_EQ(ColourAt(), "b");
}

TEST_F(VideoPlayerTest, PicturesComeAtTheSizeAtWhichTheNodeIsShownWhereThatIsSmaller) {
  WriteAsset("video/posted.mp4", video);
  WriteAsset("video/posted.jpg", Bitmap(20, 10, {0, 255, 0, 255}).EncodePng());
  const struct {
    Vec2 node;
    Vec2 pictures;
  } cases[] = {{{2, 1.5f}, {20, 15}}, {{20, 1.25f}, {50, 13}}, {{5, 30}, {50, 30}}, {{0, 0}, {50, 30}}};
  // Ten of the camera's pixels to a unit.
  for (const auto& [size, pictures] : cases) {
    Node& shown = Make(fmt::format(
        R"({{"size": [{}, {}], "components": {{"Camera": {{}}, "VideoPlayer": {{"clip": "video/posted"}}}}}})",
        size.x, size.y));
    auto& posted = shown.RequireComponent<VideoPlayer>();
    posted.Play();
    for (int tries = 0; tries < 500 && posted.texture()->size() == Vec2(20, 10); ++tries) {
      DrawList list;
      View(shown.RequireComponent<Camera>(), Vec2(100)).Draw(list);
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(posted.texture()->size(), pictures) << size.x << " by " << size.y;
    // The whole frame is scaled into it: red, with a white corner at the lower right.
    const Bitmap picture = posted.texture()->ReadPixels();
    for (const Pixel& pixel : {picture.At(picture.width / 2, picture.height / 5),
                               picture.At(picture.width - 1, picture.height - 1)})
      EXPECT_TRUE(pixel[0] > 200 && pixel[3] == 255) << size.x << " by " << size.y;
    EXPECT_LT(picture.At(picture.width / 2, picture.height / 5)[2], 50);
    EXPECT_GT(picture.At(picture.width - 1, picture.height - 1)[2], 200);
  }
}

TEST_F(VideoPlayerTest, APosterDecodedAheadIsShownByTheFirstPlayerOfItsClipAlone) {
  const Pixel green{0, 255, 0, 255};
  const Pixel blue{0, 0, 255, 255};
  WriteAsset("video/posted.mp4", video);
  WriteAsset("video/posted.jpg", Bitmap(20, 10, green).EncodePng());
  VideoPlayer::DecodePosterAhead("video/posted");
  // Long enough for so small a video.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  WriteAsset("video/posted.jpg", Bitmap(20, 10, blue).EncodePng());
  for (const Pixel& shown : {green, blue}) {
    auto& posted =
        Make(R"({"components": {"VideoPlayer": {"clip": "video/posted"}}})").RequireComponent<VideoPlayer>();
    posted.Play();
    EXPECT_EQ(posted.texture()->ReadPixels().At(10, 5), shown);
  }
}

TEST_F(VideoPlayerTest, DestroyingAPlayerWaitsForNoDecoderThatIsOpening) {
  const std::filesystem::path file = folder.path() / "slow.mp4";
  folder.Write("slow.mp4", video);
  player.SetFile(file);
  // The decoder that opens it now waits until something is written to it.
  std::filesystem::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  RunFrames();
  // Were the destruction to wait, this lets the opening end after a while, and the test fail.
  std::mutex mutex;
  std::condition_variable destroyed;
  bool done = false;
  bool waited = false;
  std::thread watchdog([&] {
    std::unique_lock lock(mutex);
    if (destroyed.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) return;
    waited = true;
    close(open(file.c_str(), O_WRONLY));
  });
  node.Destroy();
  RunFrames();
  {
    const std::scoped_lock lock(mutex);
    done = true;
  }
  destroyed.notify_one();
  watchdog.join();
  EXPECT_FALSE(waited);
  // The opening ends on a file with nothing in it, and takes its error with it.
  if (!waited) close(open(file.c_str(), O_WRONLY));
  EXPECT_EQ(Logged("slow.mp4"), 0);
}

TEST_F(VideoPlayerTest, AFileLoopsIntoATextureOfAnotherSize) {
  folder.Write("a:b.mp4", video);
  player.SetFile(folder.path() / "a:b.mp4");
  player.SetTargetTexture(Texture::Create(33, 77));
  player.loop = true;
  player.Play();
  RunFor(0.25);
  for (const char* colour : {"r", "b", "r", "b", "r"}) {
    EXPECT_EQ(ColourAt(), colour);
    RunFor(0.5);
  }
  EXPECT_EQ(ColourAt(0.99f, 0.99f), "rgb");
}

TEST_F(VideoPlayerTest, AScreenThatTakesTheHalfLevelPlaysAClipsHalfWhereThereIsOne) {
  const Vec2 shape = Screen::size();
  // Only the half plays, so that the length says which file was read.
  WriteAsset("video/leveled.half.mp4", video);
  WriteAsset("video/leveled.mp4", "not a video");
  const std::pair<Vec2, bool> cases[] = {{{530, 942}, true}, {{426, 758}, true}, {{1080, 1920}, false}};
  for (const auto& [screen, half] : cases) {
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    player.SetClip("video/leveled");
    EXPECT_EQ(player.length() > 0, half) << screen.x;
  }
  EXPECT_EQ(Logged("leveled.mp4 cannot be played"), 1);
  // A clip without a half is read whole on every screen.
  Screen::SetSize(530, 942);
  player.SetClip("video/red_then_blue");
  EXPECT_FLOAT_EQ(player.length(), 1);
  Screen::SetSize(static_cast<int>(shape.x), static_cast<int>(shape.y));
}

TEST_F(VideoPlayerTest, WhatIsNoLocalMp4IsLoggedByNameAndLeavesNoVideo) {
  const std::string good = PackagedAssets::PathOf("video/red_then_blue.mp4");
  folder.Write("empty.mp4", "");
  folder.Write("cut.mp4", video.substr(0, 500));
  folder.Write("good.mp4", video);
  folder.Write("list.mp4", "ffconcat version 1.0\nfile good.mp4\n");
  std::vector<std::string> files = {"concat:" + good};
  for (const char* name : {"absent.mp4", "empty.mp4", "cut.mp4", "list.mp4"})
    files.push_back(folder.path() / name);
  for (const std::string& file : files) {
    player.SetFile(good);
    player.SetFile(file);
    player.Play();
    EXPECT_EQ(Logged(file), 1) << file;
    EXPECT_EQ(player.length(), 0);
    EXPECT_FALSE(player.isPlaying());
  }
  Make(R"({"components": {"VideoPlayer": {"clip": "video/none", "autoPlay": true}}})");
  RunFrames();
  EXPECT_EQ(Logged("video/none.mp4"), 1);
}

TEST_F(VideoPlayerTest, DamageAnywhereInAFileIsSurvived) {
  player.loop = true;
  for (int i = 0; i < 200; ++i) {
    std::string damaged = video;
    damaged[Random::Range(0, static_cast<int>(video.size()))] ^= static_cast<char>(Random::Range(1, 256));
    folder.Write("damaged.mp4", damaged);
    player.SetFile(folder.path() / "damaged.mp4");
    player.Play();
    for (int draws = 0; draws < 3; ++draws) {
      RunFor(0.45);
      Draw();
    }
  }
  EXPECT_GT(Logged("damaged.mp4 cannot be played"), 0);
}

}  // namespace
}  // namespace jv
