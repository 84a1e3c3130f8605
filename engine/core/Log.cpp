/*
 * Builds the whole line before writing it with one call, then hands listeners the text without its
 * label.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace jv {

void Log::Write(Level level, const std::string& text) {
  const char* label = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  const std::string line = label + text + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  onLine(level, text);
}

}  // namespace jv
