#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/timing/Callbacks.h"
#include "framework/timing/MonoSingleton.h"

namespace jv {

// The event bus: one listener for each name, raised by whoever knows the name.
class EventManager : public MonoSingleton<EventManager> {
 public:
  static constexpr const char* kClassName = "EventManager";

  // The listener ends with its owner; the name stays taken until it is removed. Throws if the name is taken.
  void AddEvent(const std::string& eName, Owner owner, Callback action);
  // A name that is not registered is logged. The listener's exception reaches the caller.
  void InvokEvent(const std::string& eName);
  void RemoveEvent(const std::string& eName);
  void ClearEvent();

 private:
  std::unordered_map<std::string, ED_Void> eventTable;
  std::vector<std::string> eventName;
};

}  // namespace jv
