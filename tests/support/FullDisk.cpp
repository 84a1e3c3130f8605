#include "tests/support/FullDisk.h"

#include <csignal>
#include <stdexcept>

namespace jv {

FullDisk::FullDisk(rlim_t room) {
  // Past the limit the kernel would otherwise end the process.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &mBefore);
  const rlimit tight{room, mBefore.rlim_max};
  if (setrlimit(RLIMIT_FSIZE, &tight) != 0) throw std::runtime_error("cannot limit the size of files");
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &mBefore); }

}  // namespace jv
