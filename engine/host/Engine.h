#pragma once

#include "engine/core/Event.h"

namespace jv {

// The life of the running program. A host (the window, a test, the test driver) calls Start, then Frame again
// and again, then Shutdown.
class Engine {
 public:
  // What time the frames run on. On the virtual clock nothing is heard or shown unless somebody asks for it.
  enum class Clock { Real, Virtual };

  // Throws when another copy of the program has the data folder.
  static void Start(Clock clock);

  // One frame, this long after the last: calls from other threads, HTTP requests, input, fixed steps,
  // OnFrame, delayed calls, tasks, tweens, OnAfterFrame, then destruction and scene loads. Drawing is the
  // host's next step.
  static void Frame(double seconds);

  // Tells the components, if it is a change. A loss of focus then saves the preferences.
  static void SetFocus(bool focused);
  static bool focused();

  // Asks the host to shut down after this frame.
  static void Quit();
  static bool quitRequested();
  // Runs every OnQuit, destroys all nodes and saves the preferences.
  static void Shutdown();

  static inline int targetFrameRate = 30;
};

}  // namespace jv
