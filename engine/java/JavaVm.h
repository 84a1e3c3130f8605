#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace jv {

// A Java exception, or a class, method or virtual machine that isn't there.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The process's Java virtual machine.
class JavaVm {
 public:
  // Starts it. The class path must hold jv.Engine, whose messages then reach their nodes at the start of the
  // next frame. It is shut down when the process exits, which waits for every Java thread that is no daemon.
  static void Start(const std::string& classPath, std::vector<std::string> options = {});
};

}  // namespace jv
