/*
 * Lists every dispatcher as it is created, across scenes, and reports input as on while at least
 * one listed is active and enabled. With none, input is off.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<InputDispatcher> kType("InputDispatcher");

using Dispatchers = std::vector<Ref<InputDispatcher>>;

}  // namespace

bool InputDispatcher::inputOn() {
  const Dispatchers& all = Immortal<Dispatchers>();
  return std::any_of(all.begin(), all.end(),
                     [](const auto& one) { return one && one->isActiveAndEnabled(); });
}

void InputDispatcher::OnCreate() {
  // Entries turn null when their component is gone; dropping them here keeps the list from growing
  // with each scene.
  std::erase(Immortal<Dispatchers>(), nullptr);
  Immortal<Dispatchers>().emplace_back(this);
}

}  // namespace jv
