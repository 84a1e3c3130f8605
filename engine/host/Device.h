#pragma once

#include <string>

namespace jv {

// What the system says about the machine that we run on.
class Device {
 public:
  enum class Reachability { None, MobileNetwork, LocalArea };

  // 32 hexadecimal digits that stay the same for this application on this device. They can't be traced back
  // to the machine's own identifier.
  static std::string UniqueIdentifier();
  static std::string OperatingSystem();
  static std::string Model();
  // Judged by the network interfaces that are up; nothing is contacted.
  static Reachability NetworkReachability();

  // Hands an http or https link to the system's browser. Anything else is logged and refused.
  static bool OpenLink(const std::string& url);
};

}  // namespace jv
