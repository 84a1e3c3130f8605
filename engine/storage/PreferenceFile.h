#pragma once

#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/storage/BackgroundWrite.h"
#include "engine/storage/DataFolder.h"

namespace jv {

// The preferences on disk: the current file, the last good one before it, and recovery from damage. No file
// that a load could not use as a whole is ever replaced, and neither is one that this run did not read or
// write: it is set aside first. When the save can't be looked at, even after a moment's retries, nothing is
// saved in this run.
class PreferenceFile {
 public:
  // JSON numbers are read as doubles, so a whole number written as a decimal loses no digit.
  using Value = std::variant<int, double, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  // A file's values, and what a load had to repair in them.
  struct Contents {
    Values values;
    std::vector<std::string> repairs;
  };

  // The newest values that can be read. An unreadable file is set aside under a name of its own, and so is an
  // empty one beside a last good save that holds values. None when the save could not be looked at.
  Values Load();
  // Keeps a copy of the file that holds the loaded values before the next Store replaces it: a reader used a
  // default or a repair in place of this one.
  void KeepLoaded(const std::string& key, const Value& value);
  // False when the values did not reach the disk; the files are then as they were.
  bool Store(const Values& values);
  // The same, but the bytes are written and synced on a worker thread, and Stored puts them in place: false
  // when they can't reach the disk. Until Stored has told how it ended, there is no other store.
  bool StartStore(const Values& values);
  // Once the worker is done with the bytes, or with `wait` once it is: whether the values reached the disk,
  // the files being as they were if not; none until then.
  std::optional<bool> Stored(bool wait);

 private:
  // One look at the files. An error other than finding nothing ends it.
  std::error_code LoadOnce(std::optional<Contents>& contents);
  // The bytes of the values, once all that a store has to do first is done; none when it can't be.
  std::optional<std::string> Prepare(const Values& values);
  // What the files are once the values are in place.
  void Placed();
  bool SetUnknownAside();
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
  // The files that this run found at its start or wrote since.
  std::vector<DataFolder::Stamp> mKnown;
  // The save could not be looked at, so nothing is stored over it.
  bool mDetached = false;
  // The store on its way; whether it clears the save, and whether the current file that it replaces becomes
  // the last good one.
  std::optional<BackgroundWrite> mWrite;
  bool mClears = false;
  bool mRotates = false;
};

}  // namespace jv
