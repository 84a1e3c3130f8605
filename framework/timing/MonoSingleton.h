#pragma once

#include "engine/scene/World.h"

namespace jv {

// The base of a component T of which one serves the whole process. T names itself in `kClassName`. The first
// access finds one in the loaded scenes, or makes one under the top-level node "MonoSingleton"; it survives
// scene loads.
template <class T>
class MonoSingleton : public Component {
 public:
  // Empty once a T has been destroyed and none is left, so that nothing is made anew while the process ends.
  static Ref<T> Instance() {
    if (mInstance || applicationIsQuitting) return mInstance;
    mInstance = World::FindComponent<T>();
    if (!mInstance) {
      Node* root = World::Find("MonoSingleton");
      if (!root) root = &World::CreateNode("MonoSingleton");
      mInstance = root->CreateChild(T::kClassName).template AddComponent<T>();
    }
    return mInstance;
  }

  // Does nothing: `T::Instance()->Startup()` brings the instance into being.
  void Startup() {}

  void DestroySelf() {
    Dispose();
    mInstance = nullptr;
    node().Destroy();
  }

  void OnCreate() override {
    if (!mInstance) mInstance = static_cast<T*>(this);
    node().KeepAcrossScenes();
    Init();
  }

  void OnDestroy() override { applicationIsQuitting = true; }

 protected:
  // Runs at creation.
  virtual void Init() {}
  // Runs in DestroySelf.
  virtual void Dispose() {}

 private:
  static inline Ref<T> mInstance;
  static inline bool applicationIsQuitting = false;
};

}  // namespace jv
