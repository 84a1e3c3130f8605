#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace jv {

class ComponentFields;
class Node;
class Task;
class Transform;
class Visual;

// A piece of behaviour on a node, which owns it. The engine calls the hooks below; an exception that leaves
// one is logged and ends that call only. The per-frame hooks run while the component is enabled and its node
// is active.
class Component : public Tracked {
 public:
  // Takes its fields from a template. The whole tree stands by then, but no OnCreate has run.
  virtual void Read(ComponentFields& /*fields*/) {}
  // At once when it is added; in a template or a scene, parents first, once the tree stands under its parent.
  // It runs on an inactive node too.
  virtual void OnCreate() {}
  // After OnCreate, and whenever the component comes back from being disabled or inactive.
  virtual void OnEnable() {}
  // Whenever it becomes disabled or inactive after an OnEnable; not when it is destroyed.
  virtual void OnDisable() {}
  // Once, before its first step and before it is first drawn.
  virtual void OnStart() {}
  // Every Time::fixedDeltaTime seconds of scaled time, before the frame's other steps.
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  // After every OnFrame, delayed call, task and tween of the frame.
  virtual void OnAfterFrame() {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  // At the end of the frame of its destruction. Its node's tree is still whole.
  virtual void OnDestroy() {}
  // A message sent to its node. Answers whether it knew the name.
  virtual bool OnMessage(std::string_view /*name*/, const std::optional<std::string>& /*argument*/) {
    return false;
  }

  // Spares the drawing of every frame a dynamic_cast for each component.
  virtual Visual* AsVisual() { return nullptr; }

  // Not yet known in the constructor.
  Node& node() const { return *mNode; }
  Transform& transform() const;
  const std::string& name() const;
  std::string Describe() const override;

  bool enabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Lets a component that has done its work be used again as if new: unless it is still waiting for its
  // OnStart, that runs again before its next step.
  void Restart();

  // Removes the component at the end of the frame, or after a delay in scaled time.
  void Destroy();
  void Destroy(float delay);

  // Delayed calls run on scaled time, never from inside Invoke, and end with the component.
  // The name is what they are cancelled by.
  void Invoke(std::string name, float delay, Callback call);
  void InvokeRepeating(std::string name, float delay, float interval, Callback call);
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  // Runs the task up to its first wait. It ends with the component.
  void StartTask(Task task);
  void StopAllTasks();

 private:
  friend class Node;
  friend class Steps;

  Node* mNode = nullptr;
  bool mEnabled = true;
  bool mCreated = false;
  bool mStarted = false;
};

// The steps that a component type has. The engine spends nothing on the others.
struct StepSet {
  bool start = false;
  bool fixedStep = false;
  bool frame = false;
  bool afterFrame = false;

  // A hook that T does not override is still a public member of Component itself.
  template <class T>
  static constexpr StepSet Of() {
    constexpr bool kInheritsStart = requires { Inherited(&T::OnStart); };
    constexpr bool kInheritsFixedStep = requires { Inherited(&T::OnFixedStep); };
    constexpr bool kInheritsFrame = requires { Inherited(&T::OnFrame); };
    constexpr bool kInheritsAfterFrame = requires { Inherited(&T::OnAfterFrame); };
    return {!kInheritsStart, !kInheritsFixedStep, !kInheritsFrame, !kInheritsAfterFrame};
  }

 private:
  static void Inherited(void (Component::*hook)());
};

}  // namespace jv
