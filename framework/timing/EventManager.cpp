/*
 * Maps each event name to a callback list with at most one listener, and keeps the same names in a
 * vector in the order they were added. Adding, removing and clearing change both containers
 * together, so neither holds a name that the other lacks.
 */
#include "framework/timing/EventManager.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"

namespace jv {

const ComponentType<EventManager> kType(EventManager::kClassName);

void EventManager::AddEvent(const std::string& eName, Owner owner, Callback action) {
  // Tested before operator[], which would otherwise put a second listener into the list already
  // there.
  if (eventTable.contains(eName)) {
    throw std::invalid_argument(
        fmt::format("The event {} already has a listener; remove that one first", eName));
  }
  eventTable[eName].Add(owner, std::move(action));
  eventName.push_back(eName);
}

void EventManager::InvokEvent(const std::string& eName) {
  const auto found = eventTable.find(eName);
  if (found == eventTable.end()) return Log::Error("No Action {0}", eName);
  found->second();
}

void EventManager::RemoveEvent(const std::string& eName) {
  eventTable.erase(eName);
  std::erase(eventName, eName);
}

void EventManager::ClearEvent() {
  eventTable.clear();
  eventName.clear();
}

}  // namespace jv
