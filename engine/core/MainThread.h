#pragma once

#include "engine/core/Event.h"

namespace jv {

// The way back from other threads.
class MainThread {
 public:
  // From any thread: has the call made at the start of the next frame.
  static void Post(Callback call);
  static void RunPosted();
};

}  // namespace jv
