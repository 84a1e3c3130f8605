/*
 * The level functions format their arguments with fmt, which checks the format string against them
 * at compile time, and pass the result to Write.
 */
#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/Event.h"

namespace jv {

// The developer log, written to standard error. Main thread only.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  // Takes the text as it stands, so braces in it need no escaping.
  static void Write(Level level, const std::string& text);

  // Raised after the line is written, without label or newline.
  static inline Event<Level, const std::string&> onLine;
};

}  // namespace jv
