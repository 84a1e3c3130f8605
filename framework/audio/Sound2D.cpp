/*
 * Plays effects by lending pooled sources to numbered plays, and music on a source made anew
 * whenever it starts. PlayEffect takes an idle source or adds one, and files it under a new id in
 * sAudioEffectSources. The stop and query calls look it up there, and OnFrame drops the ids whose
 * sound has ended, while their sources stay in the pool. The state is static, but new sources go
 * on the instance's node, so OnCreate must have run before the first play.
 */
#include "framework/audio/Sound2D.h"

#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"

namespace jv {
namespace {

constexpr std::string_view kEffectMuteKey = "IsSoundEffectMute";
constexpr std::string_view kBackgroundMuteKey = "IsBackgroundMute";

bool ReadSwitch(std::string_view key, bool& firstRead, bool& cache) {
  // std::exchange clears the flag as it tests it, so later calls answer from the cache. The
  // fallback of 0 means not muted.
  if (std::exchange(firstRead, false)) cache = Preferences::GetInt(key, 0) == 1;
  return cache;
}

void FadeVolume(AudioSource& source, float volume, float duration) {
  // A fade still running on this source would go on changing the same volume, so it is ended
  // first.
  Tweens::Kill(source);
  Tweens::Property<&AudioSource::volume, &AudioSource::SetVolume>(source, volume, duration).SetUnscaled();
}

}  // namespace

int Sound2D::PlayEffect(const std::string& clipPath, bool isLoop, float delay, float volume) {
  AudioSource& source = TakeEffectSource();
  // If the load throws, no id has been used up, and the source waits in the pool for the next
  // effect.
  source.SetClip(Resources::Load<AudioClip>(clipPath));
  source.loop = isLoop;
  source.SetMute(IsSoundEffectMute());
  source.SetVolume(volume);
  source.Play(delay);
  sAudioEffectSources[++sAutomaticId] = source;
  return sAutomaticId;
}

int Sound2D::PlayEffect(const std::string& clipPath, float delay) {
  return PlayEffect(clipPath, false, delay, 1);
}

AudioSource& Sound2D::TakeEffectSource() {
  for (const Ref<AudioSource>& source : sAudioEffectSourceBuffer) {
    if (source->isPlaying()) continue;
    // Its earlier play is forgotten, or stopping that one would stop the new sound.
    std::erase_if(sAudioEffectSources, [&](const auto& play) { return play.second == source; });
    return *source;
  }
  return *sAudioEffectSourceBuffer.emplace_back(_instance->node().AddComponent<AudioSource>());
}

void Sound2D::StopEffect(int playId) {
  if (AudioSource* source = QueryEffect(playId)) source->Stop();
  sAudioEffectSources.erase(playId);
}

// StopEffect erases the id it is given, so the loop takes the first entry anew each time and ends
// when the map is empty.
void Sound2D::StopAllEffect() {
  while (!sAudioEffectSources.empty()) StopEffect(sAudioEffectSources.begin()->first);
}

bool Sound2D::IsEffectPlaying(int playId) {
  const AudioSource* source = QueryEffect(playId);
  return source && source->isPlaying();
}

float Sound2D::GetEffectTime(int playId) {
  const AudioSource* source = QueryEffect(playId);
  return source ? source->time() : 0;
}

AudioSource* Sound2D::QueryEffect(int playId) {
  const auto found = sAudioEffectSources.find(playId);
  return found == sAudioEffectSources.end() ? nullptr : found->second.get();
}

void Sound2D::PlayBackground(const std::string& clipPath, float volume, float fadeInDuration,
                             float lastFadeoutDuration) {
  AudioSource* last = sAudioBackgroundSource.get();
  if (last && last->isPlaying() && sLastClipResName == clipPath) return;
  // Loaded before the old music is touched: a missing clip throws here, and the music plays on.
  auto clip = Resources::Load<AudioClip>(clipPath);
  if (last) {
    FadeVolume(*last, 0, lastFadeoutDuration);
    // The old source outlives this call by the length of its fade, so that it can fall silent
    // while the new one rises.
    last->Destroy(lastFadeoutDuration);
  }

  AudioSource& source = _instance->node().AddComponent<AudioSource>();
  sAudioBackgroundSource = source;
  sLastClipResName = clipPath;
  source.SetClip(std::move(clip));
  source.loop = true;
  source.SetMute(IsBackgroundMute());
  source.SetVolume(0);
  FadeVolume(source, volume, fadeInDuration);
  source.Play();
}

void Sound2D::StopBackground() {
  if (sAudioBackgroundSource) sAudioBackgroundSource->Stop();
  sLastClipResName.clear();
}

bool Sound2D::IsSoundEffectMute() {
  return ReadSwitch(kEffectMuteKey, sFirstReadSoundEffectMute, sIsSoundEffectMute);
}

void Sound2D::SetIsSoundEffectMute(bool mute) {
  Preferences::SetInt(kEffectMuteKey, mute ? 1 : 0);
  sIsSoundEffectMute = mute;
  for (const Ref<AudioSource>& source : sAudioEffectSourceBuffer) source->SetMute(mute);
}

bool Sound2D::IsBackgroundMute() {
  return ReadSwitch(kBackgroundMuteKey, sFirstReadBackgroundMute, sIsBackgroundMute);
}

void Sound2D::SetIsBackgroundMute(bool mute) {
  Preferences::SetInt(kBackgroundMuteKey, mute ? 1 : 0);
  sIsBackgroundMute = mute;
  if (sAudioBackgroundSource) sAudioBackgroundSource->SetMute(mute);
}

void Sound2D::OnCreate() {
  _instance = this;
  node().AddComponent<AudioListener>();
}

void Sound2D::OnFrame() {
  // Erasing inside this loop would invalidate the iterator it stands on, so the ids are collected
  // first and erased afterwards.
  for (const auto& [playId, source] : sAudioEffectSources) {
    if (!source->isPlaying()) mWaitRemoveList.push_back(playId);
  }
  for (const int playId : mWaitRemoveList) sAudioEffectSources.erase(playId);
  mWaitRemoveList.clear();
}

}  // namespace jv
