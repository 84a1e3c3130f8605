/*
 * Turns a sound key into its clip path, alone or together with the loop flag, delay and volume
 * from the same row.
 */
#include "game/core/config/Sound2DKey2AudioProxy.h"

#include "game/core/config/Tables.h"

namespace jv {

SampleSound2D::AudioInfo Sound2DKey2AudioProxy::OnKey2Audio(const std::string& key) {
  const SoundTemplate& row = SoundTemplate::Require(key);
  return {.clipPath = row.ClipPath, .isLoop = row.IsLoop, .delay = row.Delay, .volume = row.volume};
}

std::string Sound2DKey2AudioProxy::OnKey2AudioNoParam(const std::string& key) {
  return SoundTemplate::Require(key).ClipPath;
}

}  // namespace jv
