/*
 * Listens in on the game's sounds by wrapping the two hooks that find a clip for a key. The
 * wrappers note the key in sHeard and pass the call on, so the game gets the clips it would have
 * got anyway. Heard hands the notes out and empties them.
 */
#include "tests/playtest/driver/Sounds.h"

#include <stdexcept>
#include <utility>

#include "framework/audio/SampleSound2D.h"

namespace jv {
namespace {

std::string sHeard;

void Hear(const std::string& key) { sHeard += (sHeard.empty() ? "" : " ") + key; }

}  // namespace

void Sounds::Listen() {
  // Listen is meant to run once: a second call would wrap the wrappers and note each key twice.
  auto withParameters = std::exchange(SampleSound2D::OnKey2Audio, nullptr);
  auto pathOnly = std::exchange(SampleSound2D::OnKey2AudioNoParam, nullptr);
  if (!withParameters || !pathOnly) throw std::logic_error("the game has not said how a key finds its clip");
  SampleSound2D::OnKey2Audio = [withParameters = std::move(withParameters)](const std::string& key) {
    Hear(key);
    return withParameters(key);
  };
  SampleSound2D::OnKey2AudioNoParam = [pathOnly = std::move(pathOnly)](const std::string& key) {
    Hear(key);
    return pathOnly(key);
  };
}

std::string Sounds::Heard() {
  const std::string heard = std::exchange(sHeard, "");
  return heard.empty() ? "none" : heard;
}

std::string Sounds::Playing(std::string_view key) {
  return SampleSound2D::IsEffectPlaying(std::string(key)) ? "true" : "false";
}

}  // namespace jv
