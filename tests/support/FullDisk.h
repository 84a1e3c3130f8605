#pragma once

#include <sys/resource.h>

namespace jv {

// While it lives, a write that takes a file past `room` bytes fails half way, as on a full disk. Programs
// started meanwhile inherit the limit. Being root does not lift it.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit mBefore{};
};

}  // namespace jv
