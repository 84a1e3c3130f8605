#pragma once

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "framework/timing/LiteFSM.h"

namespace jv {

// The base of a scene's root component. Every frame it ticks a machine of the scene's modes.
class SceneBase : public Component {
 public:
  void OnFrame() override { mSceneModeFSM.Update(Time::deltaTime()); }

  // Makes a top-level node with a `Proxy`, a SceneModeProxy of this scene's class, and adds the mode that it
  // serves.
  template <class Proxy>
  Proxy& AddSceneModeProxy() {
    const Ref<Proxy> proxy = World::CreateNode(Proxy::kClassName).template AddComponent<Proxy>();
    proxy->Main = dynamic_cast<typename Proxy::Scene&>(*this);
    mSceneModeFSM.Add(
        Proxy::kClassName, [proxy](Kw::LiteFSMState& state) { proxy->OnModeEnter(state); },
        [proxy](Kw::LiteFSMState& state) { proxy->OnModeUpdate(state); },
        [proxy](Kw::LiteFSMState& state) { proxy->OnModeExit(state); });
    proxy->Initialize();
    return *proxy;
  }

  template <class Proxy>
  void SwitchSceneMode() {
    mSceneModeFSM.SetNextState(Proxy::kClassName);
  }

 protected:
  Kw::LiteFSM mSceneModeFSM;
};

// The base of a component that serves one mode of a scene of class T. It names itself in `kClassName`.
template <class T>
class SceneModeProxy : public Component {
 public:
  using Scene = T;

  virtual void Initialize() { IsRunning = false; }
  virtual void OnModeEnter(Kw::LiteFSMState& /*state*/) { IsRunning = true; }
  virtual void OnModeUpdate(Kw::LiteFSMState& /*state*/) {}
  virtual void OnModeExit(Kw::LiteFSMState& /*state*/) { IsRunning = false; }

  Ref<T> Main;
  bool IsRunning = false;
};

}  // namespace jv
