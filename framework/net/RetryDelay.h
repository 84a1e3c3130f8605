#pragma once

#include <limits>

namespace jv {

// How long to wait before trying again: 2, 4, 8 ... seconds, until twice as many would not fit an int.
class RetryDelay {
 public:
  int seconds() const { return mSeconds; }

  // The wait after this failure. The next one is twice as long.
  float Take() {
    const int taken = mSeconds;
    if (mSeconds <= std::numeric_limits<int>::max() / 2) mSeconds *= 2;
    return static_cast<float>(taken);
  }

 private:
  int mSeconds = 2;
};

}  // namespace jv
