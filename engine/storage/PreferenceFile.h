#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace jv {

// The preferences on disk: the current file, the last good one before it, and recovery from damage.
class PreferenceFile {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // The newest values that can be read. An unreadable file is set aside under a name of its own.
  Values Load();
  // False when the values did not reach the disk; the files are then as they were.
  bool Store(const Values& values);

 private:
  bool SetUnreadableAside();

  // Files that could neither be read nor set aside yet. Nothing is stored over them.
  std::vector<std::string> mUnreadable;
};

}  // namespace jv
