/*
 * Opens the clip's file once to learn its length and keeps that and the file's path; a decoding
 * error becomes an AssetError that names the file.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/PackagedAssets.h"
#include "engine/audio/VorbisDecoder.h"

namespace jv {

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& path) {
  const std::string file = path + ".ogg";
  auto clip = std::make_shared<AudioClip>();
  clip->mFile = PackagedAssets::PathOf(file);
  try {
    clip->mLength = VorbisDecoder(clip->mFile).length();
  } catch (const std::runtime_error& error) {
    throw AssetError(file + ": " + error.what());
  }
  return clip;
}

}  // namespace jv
