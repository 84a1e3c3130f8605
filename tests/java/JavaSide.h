#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/java/JavaClass.h"

namespace jv {

// Starts a real Java virtual machine with the recording classes of this folder, which stand in for Android.
// Make one in a process, before anything else calls Java.
class JavaSide {
 public:
  JavaSide();

  // The calls that Java has received since the last time, such as "UBridge.RequestBuy(tn_yb500)".
  std::vector<std::string> TakeCalls() const;
  // From now on Java prints each call on standard output instead, after the word "java".
  void PrintCalls() const;
  // What a method such as "UBridge.GetChannel" returns from now on; a boolean is "true" or "false".
  void SetResult(const std::string& method, const std::optional<std::string>& result) const;
  // From now on each call of the method is recorded, and then throws in Java.
  void SetThrowing(const std::string& method) const;
  // Has a Java thread send the message. It arrives in the next frame.
  void Send(const std::string& node, const std::string& method,
            const std::optional<std::string>& text = {}) const;

 private:
  JavaClass mRecorder;
};

}  // namespace jv
