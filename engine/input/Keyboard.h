#pragma once

#include <string>
#include <string_view>

namespace jv {

// What the keyboard has done since the last frame.
class Keyboard {
 public:
  static constexpr char kBackspace = '\b';
  static constexpr char kReturn = '\r';

  // A letter key goes by its small letter.
  static bool WentDown(char key) { return sKeys.find(key) != std::string::npos; }
  // UTF-8, with kBackspace and kReturn where those keys were struck.
  static const std::string& typed() { return sTyped; }

  // For the host.
  static void Press(char key) { sKeys += key; }
  static void Type(std::string_view text) { sTyped += text; }
  static void EndFrame() {
    sKeys.clear();
    sTyped.clear();
  }

 private:
  static inline std::string sKeys;
  static inline std::string sTyped;
};

}  // namespace jv
