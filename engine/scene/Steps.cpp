/*
 * Four lists hold references to the components: one for those still to start and one for each kind
 * of step. Add fills them, and Run first calls Start, then walks the list it was given. References
 * that have become null are dropped between passes, while components that are inactive stay listed
 * and are passed over.
 */
#include "engine/scene/Steps.h"

#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"

namespace jv {
namespace {

struct Lists {
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> fixedStep;
  std::vector<Ref<Component>> frame;
  std::vector<Ref<Component>> afterFrame;
};

}  // namespace

void Steps::Add(Component& component, StepSet steps) {
  Lists& lists = Immortal<Lists>();
  // One without a start step counts as started at once, or Run would pass it over for good.
  component.mStarted = !steps.start;
  if (steps.start) lists.unstarted.emplace_back(component);
  if (steps.fixedStep) lists.fixedStep.emplace_back(component);
  if (steps.frame) lists.frame.emplace_back(component);
  if (steps.afterFrame) lists.afterFrame.emplace_back(component);
}

void Steps::Restart(Component& component) {
  // One that has not started is still listed, and a second entry would start it twice.
  if (!component.mStarted) return;
  component.mStarted = false;
  Immortal<Lists>().unstarted.emplace_back(component);
}

void Steps::Start() {
  auto& unstarted = Immortal<Lists>().unstarted;
  // A start may add components, or wake some that this pass has already left behind.
  for (bool startedAny = true; startedAny;) {
    startedAny = false;
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
      Component* component = unstarted[i].get();
      if (!component || !component->isActiveAndEnabled()) continue;
      // Emptied rather than erased, since erasing would shift the entries that the index has yet
      // to reach.
      unstarted[i] = nullptr;
      component->mStarted = startedAny = true;
      Faults::Guard(component, [component] { component->OnStart(); });
    }
  }
  std::erase(unstarted, nullptr);
}

void Steps::FixedStep() { Run(Immortal<Lists>().fixedStep, &Component::OnFixedStep); }

void Steps::Frame() { Run(Immortal<Lists>().frame, &Component::OnFrame); }

void Steps::AfterFrame() { Run(Immortal<Lists>().afterFrame, &Component::OnAfterFrame); }

void Steps::Run(std::vector<Ref<Component>>& components, void (Component::*step)()) {
  Start();
  std::erase(components, nullptr);
  // By index, since a step may add components and so move the list's memory.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i].get();
    if (!component || !component->mStarted || !component->isActiveAndEnabled()) continue;
    Faults::Guard(component, [&] { (component->*step)(); });
  }
}

}  // namespace jv
