/*
 * Forwards sounds asked for by key to Sound2D, once a resolver has turned the key into a clip path
 * and, in one form, its settings too. sSoundKeys links a key to the id that Sound2D gave its
 * latest play, and the calls that stop or query an effect find that id through PlayIdOf. Music
 * keeps no id, and the mute switches are passed straight on. The resolvers must be installed
 * before anything is played.
 */
#include "framework/audio/SampleSound2D.h"

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "framework/audio/Sound2D.h"

namespace jv {
namespace {

// Hands the resolver's answer to `play`. Sounds start in the middle of closings and payouts, which a bad row
// or clip must not cut short.
template <class Resolver, class Play>
void Resolve(const Resolver& resolver, const std::string& key, Play play) {
  if (!resolver) return Log::Error("必须做一个Key转audio信息的代理！");
  Faults::Guard(nullptr, [&] { play(resolver(key)); });
}

}  // namespace

void SampleSound2D::PlayEffect(const std::string& key) {
  // The key is entered with 0 before the resolver runs, while an id from an earlier play stays. If
  // this play then fails, the key still stands for the earlier one.
  sSoundKeys.try_emplace(key, 0);
  Resolve(OnKey2Audio, key, [&](const AudioInfo& info) {
    sSoundKeys[key] = Sound2D::PlayEffect(info.clipPath, info.isLoop, info.delay, info.volume);
  });
}

void SampleSound2D::PlayEffect(const std::string& key, bool isLoop, float delay, float volume) {
  sSoundKeys.try_emplace(key, 0);
  Resolve(OnKey2AudioNoParam, key, [&](const std::string& clipPath) {
    sSoundKeys[key] = Sound2D::PlayEffect(clipPath, isLoop, delay, volume);
  });
}

void SampleSound2D::StopEffect(const std::string& key) {
  // The id must be read before the key is erased. An unknown key yields 0, for which Sound2D finds
  // no source, so nothing stops.
  Sound2D::StopEffect(PlayIdOf(key));
  sSoundKeys.erase(key);
}

void SampleSound2D::StopAllEffect() {
  // This also stops effects that were started on Sound2D directly, without a key.
  Sound2D::StopAllEffect();
  sSoundKeys.clear();
}

bool SampleSound2D::IsEffectPlaying(const std::string& key) {
  return Sound2D::IsEffectPlaying(PlayIdOf(key));
}

float SampleSound2D::GetEffectTime(const std::string& key) { return Sound2D::GetEffectTime(PlayIdOf(key)); }

AudioSource* SampleSound2D::QueryEffect(const std::string& key) {
  return Sound2D::QueryEffect(PlayIdOf(key));
}

void SampleSound2D::PlayBackground(const std::string& key, float fadeInDuration, float lastFadeoutDuration) {
  Resolve(OnKey2Audio, key, [&](const AudioInfo& info) {
    Sound2D::PlayBackground(info.clipPath, info.volume, fadeInDuration, lastFadeoutDuration);
  });
}

void SampleSound2D::StopBackground() { Sound2D::StopBackground(); }

bool SampleSound2D::IsSoundEffectMute() { return Sound2D::IsSoundEffectMute(); }

void SampleSound2D::SetIsSoundEffectMute(bool mute) { Sound2D::SetIsSoundEffectMute(mute); }

bool SampleSound2D::IsBackgroundMute() { return Sound2D::IsBackgroundMute(); }

void SampleSound2D::SetIsBackgroundMute(bool mute) { Sound2D::SetIsBackgroundMute(mute); }

int SampleSound2D::PlayIdOf(const std::string& key) {
  const auto found = sSoundKeys.find(key);
  return found == sSoundKeys.end() ? 0 : found->second;
}

}  // namespace jv
