#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace jv {

// The local stand-in for an analytics service: events go to the log and never leave the device.
class Analytics {
 public:
  static void CustomEvent(std::string_view name, std::string_view parameters) {
    Log::Info("Analytics event {}({})", name, parameters);
  }
};

}  // namespace jv
