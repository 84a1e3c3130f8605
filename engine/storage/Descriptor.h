#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace jv {

// An open file or folder that closes itself, and that programs started by us don't inherit.
class Descriptor {
 public:
  Descriptor() = default;
  // Opens `name` inside the open `folder` (or AT_FDCWD). A new file is made with `flags` holding O_CREAT.
  Descriptor(int folder, const char* name, int flags)
      : mValue(openat(folder, name, flags | O_CLOEXEC, 0666)), mError(mValue < 0 ? errno : 0) {}
  Descriptor(Descriptor&& other) noexcept : mValue(std::exchange(other.mValue, -1)), mError(other.mError) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(mValue, other.mValue);
    mError = other.mError;
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) close(mValue);
  }

  bool isOpen() const { return mValue >= 0; }
  int value() const { return mValue; }
  // Why it could not be opened.
  std::error_code error() const { return {mError, std::generic_category()}; }

 private:
  int mValue = -1;
  int mError = EBADF;
};

}  // namespace jv
