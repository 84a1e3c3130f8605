#include "engine/host/Engine.h"

#include <optional>
#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Faults.h"
#include "engine/core/FrameStep.h"
#include "engine/core/FreeLater.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Steps.h"
#include "engine/scene/Task.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/video/VideoPlayer.h"

namespace jv {
namespace {

bool sFocused = true;
bool sQuitRequested = false;
double sUnsteppedTime = 0;
std::optional<AudioDevice> sSpeakers;
// Opening the speakers waits until the first frame is on screen, which a player would otherwise wait for
// the longer; sound sources keep time meanwhile.
bool sSpeakersDue = false;

void RunFixedSteps() {
  sUnsteppedTime += Time::deltaTime();
  while (Time::fixedDeltaTime > 0 && sUnsteppedTime + kTimeTolerance >= Time::fixedDeltaTime) {
    sUnsteppedTime -= Time::fixedDeltaTime;
    Steps::FixedStep();
    Tasks::ResumeForFixedStep();
  }
}

template <class Hook>
void TellComponents(Hook hook) {
  for (Component* component : World::Root().GetComponentsInChildren<Component>(Search::All)) {
    Faults::Guard(component, [&] { hook(*component); });
  }
}

}  // namespace

void Engine::Start(Clock clock) {
  DataFolder::Lock();
  sSpeakersDue = clock == Clock::Real;
}

void Engine::Frame(double seconds) {
  // The host has drawn the frame before, if there was one.
  if (sSpeakersDue && Time::frameCount() > 0) {
    sSpeakersDue = false;
    sSpeakers.emplace();
  }
  Time::Advance(seconds);
  FrameStep::NewFrame();
  Preferences::StartFrame();
  MainThread::RunPosted();
  WebRequest::PollAll();
  Pointer::Dispatch();
  RunFixedSteps();
  Steps::Frame();
  DelayedCalls::Run();
  Tasks::ResumeForFrame();
  Tweens::Step();
  Steps::AfterFrame();
  World::EndFrame();
  // What nothing shows any more, such as a closed panel's textures, which are the most of its memory. The
  // rest waits for the next scene: a sound, a layout or an atlas's description that comes and goes would
  // otherwise be read again each time (the technology panel's atlas took three quarters of its build).
  Resources::UnloadUnused<Texture>();
  Keyboard::EndFrame();
  FreeLater::EndFrame();
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(sFocused, focused) == focused) return;
  if (!focused) Pointer::CancelPresses();
  TellComponents([focused](Component& component) { component.OnFocus(focused); });
  if (!focused) Preferences::SaveNow();
}

bool Engine::focused() { return sFocused; }

void Engine::Quit() { sQuitRequested = true; }

bool Engine::quitRequested() { return sQuitRequested; }

void Engine::Shutdown() {
  TellComponents([](Component& component) { component.OnQuit(); });
  World::Clear();
  VideoPlayer::AwaitOpenings();
  Preferences::SaveNow();
  sSpeakers.reset();
  sSpeakersDue = false;
  Resources::UnloadUnused();
  FreeLater::FreeAll();
}

}  // namespace jv
