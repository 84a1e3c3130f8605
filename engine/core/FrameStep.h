#pragma once

namespace jv {

// Of the main thread's work that can wait for a later frame and costs a good part of one, such as writing the
// save or making the GPU's copy of a picture, a window's frame takes one piece, its step: two would make it
// as long as two usual frames. Main thread.
class FrameStep {
 public:
  // As each frame begins.
  static void NewFrame() { sTaken = false; }
  static void Take() { sTaken = true; }
  static bool taken() { return sTaken; }

 private:
  static inline bool sTaken = false;
};

}  // namespace jv
