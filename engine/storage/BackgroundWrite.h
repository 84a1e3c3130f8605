#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "engine/storage/DataFolder.h"

namespace jv {

// A file of the data folder whose bytes are written and synced on a worker thread, which a frame should not
// wait for: a downloaded video, or the save, whose syncs take a millisecond. The folder's rules hold as for
// DataFolder::Write, its lock and the `backup` name included, and the file takes its name only once it is
// whole: a write that its owner or the program ends sooner leaves the name as it was. Main thread only.
class BackgroundWrite {
 public:
  BackgroundWrite(const std::filesystem::path& name, std::string bytes, std::filesystem::path backup = {});
  BackgroundWrite(const BackgroundWrite&) = delete;
  BackgroundWrite& operator=(const BackgroundWrite&) = delete;
  ~BackgroundWrite();

  // It ends in the first call after the worker is done with the bytes.
  bool isDone();
  // Waits for the worker, and ends it.
  void Finish();
  // Once done: whether the name holds the new bytes.
  bool succeeded() const { return mSucceeded.value_or(false); }

  // For hosts on a virtual clock: waits, in real time, until the workers are done with every write's bytes.
  static void FinishAll();

 private:
  std::filesystem::path mBackup;
  std::future<DataFolder::Draft> mFilled;
  std::optional<bool> mSucceeded;
};

}  // namespace jv
