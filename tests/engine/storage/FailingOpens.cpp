#include "tests/engine/storage/FailingOpens.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdarg>
#include <mutex>
#include <string>

namespace jv {
namespace {

namespace fs = std::filesystem;

std::mutex sMutex;
fs::path sFolder;
int sError = 0;
// How many more opens fail; below zero, all of them.
int sLeft = 0;
std::atomic<bool> sArmed = false;

// The path that an open names, made whole with the folder that it is relative to.
fs::path Whole(int folder, const char* name) {
  const fs::path path = name;
  if (path.is_absolute()) return path.lexically_normal();
  if (folder == AT_FDCWD) return (fs::current_path() / path).lexically_normal();
  std::array<char, 4096> target{};
  const std::string link = "/proc/self/fd/" + std::to_string(folder);
  const ssize_t length = readlink(link.c_str(), target.data(), target.size());
  if (length <= 0) return {};
  return (fs::path(std::string(target.data(), static_cast<std::size_t>(length))) / path).lexically_normal();
}

// The error that this open is to fail with, or 0.
int FailureOf(int folder, const char* name) {
  if (!sArmed) return 0;
  const std::scoped_lock lock(sMutex);
  const fs::path path = Whole(folder, name);
  if (sLeft == 0 ||
      std::mismatch(sFolder.begin(), sFolder.end(), path.begin(), path.end()).first != sFolder.end())
    return 0;
  if (sLeft > 0) --sLeft;
  return sError;
}

}  // namespace

FailingOpens::FailingOpens(const fs::path& folder, std::errc error, int count) {
  const std::scoped_lock lock(sMutex);
  sFolder = fs::absolute(folder).lexically_normal();
  if (sFolder.filename().empty()) sFolder = sFolder.parent_path();
  sError = static_cast<int>(error);
  sLeft = count;
  sArmed = true;
}

FailingOpens::~FailingOpens() {
  sArmed = false;
  const std::scoped_lock lock(sMutex);
  sLeft = 0;
}

}  // namespace jv

// Stands in for the C library's open within this program, which the engine's calls reach first.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int openat(int folder, const char* name, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (const int error = jv::FailureOf(folder, name)) {
    errno = error;
    return -1;
  }
  using Open = int (*)(int, const char*, int, ...);
  static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "openat"));
  return real(folder, name, flags, mode);
}
