#pragma once

#include <exception>

#include "engine/core/Ref.h"

namespace jv {

// The exceptions that the engine has caught on their way out of a step or a callback.
class Faults {
 public:
  // Makes the call. An exception ends that call only, and is logged with the owner's path.
  template <class Call>
  static void Guard(Owner owner, Call&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      Report(owner, error);
    }
  }

  static int count() { return sCount; }

 private:
  static void Report(Owner owner, const std::exception& error);

  static inline int sCount = 0;
};

}  // namespace jv
