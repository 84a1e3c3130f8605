#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace jv {

// Fails the run with the complaint unless the invariant holds.
template <class... Args>
void Insist(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
  if (!holds) throw std::runtime_error(fmt::format(complaint, std::forward<Args>(args)...));
}

}  // namespace jv
