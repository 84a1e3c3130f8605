#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace jv {

// The preferences on disk: the current file, the last good one before it, and recovery from damage. No file
// that a load could not use as a whole is ever replaced: it is set aside first.
class PreferenceFile {
 public:
  // JSON numbers are read as doubles, so a whole number written as a decimal loses no digit.
  using Value = std::variant<int, double, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // The newest values that can be read. An unreadable file is set aside under a name of its own, and so is an
  // empty one beside a last good save that holds values.
  Values Load();
  // Keeps a copy of the file that holds the loaded values before the next Store replaces it: a reader used a
  // default or a repair in place of this one.
  void KeepLoaded(const std::string& key, const Value& value);
  // False when the values did not reach the disk; the files are then as they were.
  bool Store(const Values& values);

 private:
  bool SetUnreadableAside();
  bool KeepLoadedFile();

  // Files that could neither be read nor set aside yet. Nothing is stored over them.
  std::vector<std::string> mUnreadable;
  // Where the file that was loaded still lies: first under its own name, and after a save under the last good
  // one; empty once saves have replaced it. They carry its values on, so the current file holds them then.
  std::string mLoaded;
  std::string mLoadedAs;
  // A copy of it is wanted; one was made. One is enough, since saves never drop a value without a new one.
  bool mKeepLoaded = false;
  bool mLoadedKept = false;
  // The loaded values that readers repaired.
  Values mRepaired;
};

}  // namespace jv
