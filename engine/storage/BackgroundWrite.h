#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "engine/storage/DataFolder.h"

namespace jv {

// A file of the data folder that workers write, sync and put in place, which a frame should not wait for: a
// downloaded video, or the save, whose syncs and renames take a millisecond. The folder's rules hold as for
// DataFolder::Write, its lock and the `backup` name included, and the file takes its name only once it is
// whole: a write that its owner or the program ends before its bytes are on the disk leaves the name as it
// was. Main thread only.
class BackgroundWrite {
 public:
  BackgroundWrite(const std::filesystem::path& name, std::string bytes, std::filesystem::path backup = {});
  BackgroundWrite(const BackgroundWrite&) = delete;
  BackgroundWrite& operator=(const BackgroundWrite&) = delete;
  ~BackgroundWrite();

  // It ends in the first call after the workers have put the file in place, which they begin in the first
  // call after the bytes are written.
  bool isDone();
  // Waits for the workers, and ends it.
  void Finish();
  // Once done: whether the name holds the new bytes.
  bool succeeded() const { return mSucceeded.value_or(false); }

  // For hosts on a virtual clock: waits, in real time, until the workers are done with every write, so that
  // the next isDone ends it.
  static void FinishAll();

 private:
  // Once the bytes are written, or with `wait` once they are, the lock is looked at again here and a worker
  // puts the file in place.
  void Place(bool wait);

  std::filesystem::path mBackup;
  std::future<DataFolder::Draft> mFilled;
  std::future<DataFolder::Draft> mPlaced;
  std::optional<bool> mSucceeded;
};

}  // namespace jv
