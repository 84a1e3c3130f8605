#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace jv {

// Calls that wait on scaled time; see Component::Invoke.
class DelayedCalls {
 public:
  static void Add(Owner owner, std::string name, float delay, std::optional<float> interval, Callback call);
  static void Cancel(Owner owner, std::string_view name);
  static bool IsPending(Owner owner, std::string_view name);

  // Makes the calls that are due, each at most once.
  static void Run();
};

}  // namespace jv
