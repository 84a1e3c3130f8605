#pragma once

#include <utility>

namespace jv {

// Calls a pending completion, if there is one. It is taken out first, so it may store the next one.
template <class Completion, class... Args>
void CompleteOnce(Completion& pending, const Args&... args) {
  if (const Completion completion = std::exchange(pending, nullptr)) completion(args...);
}

}  // namespace jv
