#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace jv {

// The persistent store of integers, floats and strings by key: "prefs.json" in the data folder, read at
// the first access. A change lives in memory until `Save`, which the engine also calls when focus is lost
// and at quit. A key that is absent, or holds another type, reads as the default; a whole number written as a
// decimal reads as that number. A value from the file that a reader has to repair is logged once and stored
// as repaired, and the file it came from is kept before the next save replaces it.
class Preferences {
 public:
  // Puts all changes made during its life into one save, at its end, so that a crash keeps all or none:
  //
  //     const Preferences::Batch oneSave;
  //     TakeThePrice();
  //     GiveTheGoods();
  //
  // An exception that ends it undoes those changes in memory, and nothing is saved: the price is not taken
  // without the goods. Batches may nest; the outermost one saves, and an inner one that an exception ends
  // undoes only its own changes.
  class Batch {
   public:
    [[nodiscard]] Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

   private:
    // Those already on their way when it began: one more at its end means that an exception ends it.
    int mExceptions;
  };

  static int GetInt(std::string_view key, int defaultValue = 0);
  // Like GetInt, but a value outside the range is logged and reads as the nearer end.
  static int GetIntWithin(std::string_view key, int defaultValue, int lowest,
                          int highest = std::numeric_limits<int>::max());
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  // The text form of whatever the key holds; none when it is absent.
  static std::optional<std::string> Describe(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  // For a reader that can't use the text it found: logs the fault once and stores `repaired` in its place.
  static void RepairString(std::string_view key, std::string_view fault, std::string_view repaired);
  static void DeleteAll();

  // Writes the changes to disk, if there are any. A failure is logged, and the next save tries again. With
  // WriteInFrames, it begins at the start of the next frame, a worker writes and syncs the bytes, and the
  // start of a frame after puts them in place (see StartFrame).
  static void Save();
  // Writes the changes now, whatever WriteInFrames says: as focus goes, and at quit.
  static void SaveNow();
  // For a window's frames: writing the save at once takes 1.1 to 1.4 ms, most of it syncing the file and its
  // folder, which the frame that made the change, such as the one that opens a panel, would add to its own
  // work.
  static void WriteInFrames(bool inFrames);
  // As each frame begins: begins writing what a save left for it, or puts in place what has been written,
  // taking the frame's step.
  static void StartFrame();
  // Forgets unsaved changes and reads the file again, as a new process would.
  static void Reload();
};

}  // namespace jv
