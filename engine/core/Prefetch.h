#pragma once

#include <cstddef>

namespace jv {

// Asks for the memory of an object that is about to be used, so that a walk over objects which lie far apart
// need not wait for each in turn.
inline constexpr std::size_t kCacheLine = 64;

template <class T>
void Prefetch(const T& object) {
  for (std::size_t offset = 0; offset < sizeof(T); offset += kCacheLine)
    __builtin_prefetch(reinterpret_cast<const char*>(&object) + offset);
}

}  // namespace jv
