#pragma once

namespace jv {

// The free memory that the allocator keeps at the top of its heap rather than give it back to the system:
// comfortably more than the software graphics driver frees and takes again in a frame.
inline constexpr int kKeptFreeMemory = 16 * 1024 * 1024;

}  // namespace jv
