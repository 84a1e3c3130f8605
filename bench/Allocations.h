#pragma once

#include <cstddef>

namespace jv {

// How often this thread has called operator new.
std::size_t AllocationCount();

}  // namespace jv
