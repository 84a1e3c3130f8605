#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "engine/render/Visual.h"

namespace jv {

class Texture;
class VideoDecoder;

// Plays an MP4 video, without sound and on unscaled time, into a texture for a RawImage to show. The texture
// is brought up to date when the player's node is drawn, so a video that nobody sees is not decoded. A
// missing or broken file is logged, and leaves the player with no video.
//
// The decoder opens on a worker thread, since its libraries take long to load, and there decodes as far as
// the video has come meanwhile. Until it has opened, a clip shows its poster, the image video/NAME.jpg of
// its first moment, if it has one, in a texture of its own; the video's frames then come in a texture of
// the video's size, or of the size at which the player's node is shown where that is smaller. Without a
// poster, the video's first Play waits for the decoder. Frames that came due meanwhile are skipped. The
// decoder starts opening at the player's first OnFrame, after the frame that brought it has been drawn: while
// a library loads, no other thread can look up a symbol, and the graphics driver looks some up as it draws
// its first frame.
class VideoPlayer : public Visual {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // Starts decoding the poster of the clip on a thread that decodes images, for the first player of that
  // clip to show. A program calls it for its first scene before it opens its window, which takes long.
  static void DecodePosterAhead(const std::string& clip);
  // Waits for the decoders that are still opening, of players that may be gone: the engine's shutdown does,
  // since one may be loading the video's libraries, which the program's end must not leave half set up.
  static void AwaitOpenings();

  bool loop = false;
  // Whether it plays from its start step on.
  bool autoPlay = false;

  // Both stop the video that is playing. The clip "video/NAME" is the packaged file video/NAME.mp4.
  void SetClip(const std::string& clip);
  void SetFile(const std::filesystem::path& file);
  // In seconds; 0 with no video. A template's clip has its length before any OnCreate runs.
  float length() const;

  // From the beginning. One that does not loop stays on its last frame.
  void Play();
  bool isPlaying() const { return mPlaying; }
  // Where the frames go: none until Play, which makes one of the video's size, or of its node's on the
  // screen where that is smaller, unless one has been set.
  const std::shared_ptr<Texture>& texture() const { return mTexture; }
  // A created texture, to whose size the frames are stretched.
  void SetTargetTexture(std::shared_ptr<Texture> texture);

  void Read(ComponentFields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void Draw(DrawList& list, const DrawState& state) override;

 private:
  template <class Call>
  void DropVideoOnError(Call call);
  void StartOpening();
  // Lets the decoder go, or its opening, without waiting for either.
  void DropDecoder();
  // The decoder, once it has opened; with `wait`, as soon as it has.
  VideoDecoder* Decoder(bool wait);

  std::future<std::unique_ptr<VideoDecoder>> mOpening;
  // The video's time while it opens, up to which the opening decodes.
  std::shared_ptr<std::atomic<double>> mOpeningTime;
  std::unique_ptr<VideoDecoder> mDecoder;
  std::filesystem::path mFile;
  std::filesystem::path mPoster;
  std::shared_ptr<Texture> mTexture;
  // The size of the node's rectangle on the screen, in pixels, when it was last drawn.
  Vec2 mShownPixels{0};
  double mLength = 0;
  double mTime = 0;
  bool mPlaying = false;
  bool mTextureIsNew = false;
  // Whether the texture is the poster's, which the video's frames replace.
  bool mShowsPoster = false;
};

}  // namespace jv
