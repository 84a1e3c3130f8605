/*
 * Ties a component to the node that owns it and to the engine's shared delayed calls, tasks and
 * steps, naming itself as the owner of what it queues. Its place, name and description come from
 * the node.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/core/Faults.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Node.h"
#include "engine/scene/Steps.h"
#include "engine/scene/Task.h"
#include "engine/scene/World.h"

namespace jv {

Transform& Component::transform() const { return mNode->transform; }

const std::string& Component::name() const { return mNode->name; }

std::string Component::Describe() const { return mNode->Describe(); }

void Component::SetEnabled(bool enabled) {
  // The exchange stores the flag before any early return. A component not yet created, or on an
  // inactive node, thus runs no hook now, but Node::Create or Node::RefreshActive reads the flag
  // later.
  if (std::exchange(mEnabled, enabled) == enabled || !mCreated || !mNode->activeInHierarchy()) return;
  Faults::Guard(this, [this, enabled] { enabled ? OnEnable() : OnDisable(); });
}

bool Component::isActiveAndEnabled() const { return mEnabled && mNode->activeInHierarchy(); }

void Component::Restart() { Steps::Restart(*this); }

void Component::Destroy() { World::DestroyLater(*this); }

void Component::Destroy(float delay) {
  // With no interval the call runs once. Removal is only requested then, so it still waits for the
  // end of that frame.
  DelayedCalls::Add(this, {}, delay, std::nullopt, [this] { Destroy(); });
}

void Component::Invoke(std::string name, float delay, Callback call) {
  DelayedCalls::Add(this, std::move(name), delay, std::nullopt, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float interval, Callback call) {
  DelayedCalls::Add(this, std::move(name), delay, interval, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { DelayedCalls::Cancel(this, name); }

bool Component::IsInvoking(std::string_view name) const { return DelayedCalls::IsPending(this, name); }

void Component::StartTask(Task task) { Tasks::Start(this, std::move(task)); }

void Component::StopAllTasks() { Tasks::StopAll(this); }

}  // namespace jv
