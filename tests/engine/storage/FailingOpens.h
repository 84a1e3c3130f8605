#pragma once

#include <filesystem>
#include <system_error>

namespace jv {

// While it lives, the next `count` opens of the folder or of anything below it fail with `error`, as on a
// drive that is waking, a network home that is being mounted or a folder whose permissions are being set.
// Other opens go through.
class FailingOpens {
 public:
  static constexpr int kAll = -1;

  FailingOpens(const std::filesystem::path& folder, std::errc error, int count = kAll);
  FailingOpens(const FailingOpens&) = delete;
  FailingOpens& operator=(const FailingOpens&) = delete;
  ~FailingOpens();
};

}  // namespace jv
