#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/assets/PackagedAssets.h"
#include "engine/core/FreeLater.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"
#include "engine/video/Mp4Length.h"
#include "engine/video/VideoDecoder.h"

namespace jv {

const ComponentType<VideoPlayer> kType("VideoPlayer");

namespace {

// The image of a clip's first moment.
std::string PosterOf(const std::string& clip) { return clip + ".jpg"; }

// Posters being decoded ahead, by file.
using PostersAhead = std::map<std::filesystem::path, std::future<Bitmap>>;

// The size of the frames of a video shown on so many pixels: no more than the video has, nor than are
// shown, where that is known. A smaller frame takes less to scale, to upload and to hold.
glm::ivec2 FrameSize(const VideoDecoder& decoder, Vec2 shown) {
  const glm::ivec2 whole(decoder.width(), decoder.height());
  if (!(shown.x >= 1 && shown.y >= 1)) return whole;
  return glm::min(whole, glm::ivec2(glm::ceil(shown)));
}

std::shared_ptr<Texture> TextureFor(const VideoDecoder& decoder, Vec2 shown) {
  const glm::ivec2 size = FrameSize(decoder, shown);
  return Texture::CreateForFrames(size.x, size.y);
}

// The threads that open decoders, each until it has ended.
using Openings = std::vector<std::future<void>>;

Bitmap TakePoster(const std::filesystem::path& file) {
  PostersAhead& ahead = Immortal<PostersAhead>();
  const auto found = ahead.find(file);
  if (found == ahead.end()) return Bitmap::Load(file);
  std::future<Bitmap> decoding = std::move(found->second);
  ahead.erase(found);
  return decoding.get();
}

}  // namespace

VideoPlayer::VideoPlayer() = default;

// Closing a decoder, and unloading its module with it, takes milliseconds, which the frame that destroys its
// player need not wait for; nor for a decoder that is still opening.
VideoPlayer::~VideoPlayer() { DropDecoder(); }

void VideoPlayer::DropDecoder() {
  mOpening = {};
  if (mDecoder) FreeLater::Aside(std::move(mDecoder));
}

void VideoPlayer::AwaitOpenings() { Immortal<Openings>().clear(); }

void VideoPlayer::DecodePosterAhead(const std::string& clip) {
  const std::string poster = PosterOf(clip);
  if (PackagedAssets::Exists(poster)) {
    const std::string file = PackagedAssets::PathOf(poster);
    Immortal<PostersAhead>()[file] = Bitmap::StartLoading(file);
  }
}

template <class Call>
void VideoPlayer::DropVideoOnError(Call call) {
  try {
    call();
  } catch (const std::runtime_error& error) {
    Log::Error("{}: {}", Describe(), error.what());
    mFile.clear();
    DropDecoder();
    mLength = 0;
    mPlaying = false;
  }
}

void VideoPlayer::StartOpening() {
  using namespace std::chrono_literals;
  if (mFile.empty() || mOpening.valid() || mDecoder) return;
  mOpeningTime = std::make_shared<std::atomic<double>>(mTime);
  const Vec2 target = mTexture && !mShowsPoster ? mTexture->size() : Vec2(0);
  std::packaged_task<std::unique_ptr<VideoDecoder>()> opening(
      [file = mFile, time = mOpeningTime, target, shown = mShownPixels] {
        std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(file);
        // The frames that came due while it opened, and the scaler's setting up for the size of the
        // texture, would otherwise hold up the frame that first shows the video.
        decoder->AdvanceTo(time->load());
        const glm::ivec2 size = target.x > 0 ? glm::ivec2(target) : FrameSize(*decoder, shown);
        decoder->Convert(size.x, size.y);
        return decoder;
      });
  // Unlike std::async's, this future does not wait for the thread when it is dropped.
  mOpening = opening.get_future();
  Openings& openings = Immortal<Openings>();
  std::erase_if(openings, [](const std::future<void>& opened) {
    return opened.wait_for(0s) == std::future_status::ready;
  });
  openings.push_back(std::async(std::launch::async, [task = std::move(opening)]() mutable {
    // Destroyed as the thread ends, and with it a decoder that nobody took.
    std::packaged_task<std::unique_ptr<VideoDecoder>()> run = std::move(task);
    run();
  }));
}

VideoDecoder* VideoPlayer::Decoder(bool wait) {
  using namespace std::chrono_literals;
  if (wait) StartOpening();
  if (mOpening.valid() && (wait || mOpening.wait_for(0s) == std::future_status::ready))
    DropVideoOnError([this] { mDecoder = mOpening.get(); });
  return mDecoder.get();
}

void VideoPlayer::SetClip(const std::string& clip) {
  DropVideoOnError([&] { SetFile(PackagedAssets::PathForScreen(clip, ".mp4")); });
  const std::string poster = PosterOf(clip);
  if (mLength > 0 && PackagedAssets::Exists(poster)) mPoster = PackagedAssets::PathOf(poster);
}

void VideoPlayer::SetFile(const std::filesystem::path& file) {
  mPlaying = false;
  mTime = 0;
  mFile.clear();
  DropDecoder();
  mPoster.clear();
  DropVideoOnError([&] {
    mLength = Mp4Length(file);
    mFile = file;
  });
}

float VideoPlayer::length() const { return static_cast<float>(mLength); }

void VideoPlayer::Play() {
  if (!mTexture && !mPoster.empty()) {
    DropVideoOnError([this] {
      SetTargetTexture(Texture::Create(TakePoster(mPoster)));
      mShowsPoster = true;
    });
  } else if (const VideoDecoder* decoder = Decoder(!mTexture); decoder && !mTexture) {
    SetTargetTexture(TextureFor(*decoder, mShownPixels));
  }
  if (!mTexture || mLength == 0) return;
  mPlaying = true;
  mTime = 0;
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture> texture) {
  mTexture = std::move(texture);
  mTextureIsNew = true;
  mShowsPoster = false;
}

void VideoPlayer::Read(ComponentFields& fields) {
  fields.Read("loop", loop);
  fields.Read("autoPlay", autoPlay);
  if (const Field clip = fields["clip"]; clip.exists()) SetClip(clip.As<std::string>());
}

void VideoPlayer::OnStart() {
  if (autoPlay && !mPlaying) Play();
}

void VideoPlayer::OnFrame() {
  StartOpening();
  if (!mPlaying) return;
  mTime += Time::unscaledDeltaTime();
  if (loop) mTime = std::fmod(mTime, mLength);
  mPlaying = mTime < mLength;
  if (mOpening.valid()) mOpeningTime->store(mTime);
}

void VideoPlayer::Draw(DrawList& /*list*/, const DrawState& state) {
  const Affine toPixels = state.localToPixels();
  mShownPixels = Vec2(glm::length(toPixels.x), glm::length(toPixels.y)) * state.rect.size();
  if (!mTexture) return;
  VideoDecoder* decoder = Decoder(mPoster.empty());
  if (!decoder) return;
  // The poster may be smaller than the video.
  if (mShowsPoster) SetTargetTexture(TextureFor(*decoder, mShownPixels));
  DropVideoOnError([&] {
    const bool changed = decoder->AdvanceTo(mTime);
    if (std::exchange(mTextureIsNew, false) || changed) {
      const glm::ivec2 size(mTexture->size());
      mTexture->ReplaceWithFrame(decoder->Convert(size.x, size.y));
    }
  });
}

}  // namespace jv
