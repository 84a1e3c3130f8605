#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <utility>

#include "engine/assets/PackagedAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"
#include "engine/video/VideoDecoder.h"

namespace jv {

const ComponentType<VideoPlayer> kType("VideoPlayer");

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

template <class Call>
void VideoPlayer::DropVideoOnError(Call call) {
  try {
    call();
  } catch (const std::runtime_error& error) {
    Log::Error("{}: {}", Describe(), error.what());
    mDecoder = nullptr;
    mPlaying = false;
  }
}

void VideoPlayer::SetClip(const std::string& clip) {
  DropVideoOnError([&] { SetFile(PackagedAssets::PathOf(clip + ".mp4")); });
}

void VideoPlayer::SetFile(const std::filesystem::path& file) {
  mPlaying = false;
  mTime = 0;
  DropVideoOnError([&] { mDecoder = std::make_unique<VideoDecoder>(file); });
}

float VideoPlayer::length() const { return mDecoder ? static_cast<float>(mDecoder->length()) : 0; }

void VideoPlayer::Play() {
  if (!mDecoder) return;
  if (!mTexture) SetTargetTexture(Texture::Create(mDecoder->width(), mDecoder->height()));
  mPlaying = true;
  mTime = 0;
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture> texture) {
  mTexture = std::move(texture);
  mTextureIsNew = true;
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
  if (!mPlaying) return;
  mTime += Time::unscaledDeltaTime();
  if (loop) mTime = std::fmod(mTime, mDecoder->length());
  mPlaying = mTime < mDecoder->length();
}

void VideoPlayer::Draw(DrawList& /*list*/, const DrawState& /*state*/) {
  if (!mDecoder || !mTexture) return;
  DropVideoOnError([this] {
    const bool changed = mDecoder->AdvanceTo(mTime);
    if (std::exchange(mTextureIsNew, false) || changed) mDecoder->CopyTo(mTexture->EditPixels());
  });
}

}  // namespace jv
