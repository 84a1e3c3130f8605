#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Event.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/FolderEntries.h"

namespace jv {

// The one writable folder of the application: the application's folder in the user's data home, unless
// `Open` names another. A `name` is a path inside it, relative or full. Nothing inside is followed where it
// links elsewhere, and nothing but a regular file is read. A write makes the folders on its way, the data
// folder too when it was removed, and sets aside whatever else stands there. Failures are reported by the
// result and logged when they start and when they stop.
class DataFolder {
 public:
  // What tells a file from one that takes its name later, and from itself once it is written again.
  struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t modifiedNs = 0;
    off_t size = 0;
    bool operator==(const Stamp&) const = default;
  };

  // Makes `path` the data folder, creating it if need be. Call it before anything is read from it.
  static void Open(const std::filesystem::path& path);
  static const std::filesystem::path& Path();

  // Claims the folder until the process ends. Throws when another process has it. When the folder can't be
  // opened, it is claimed at the first change instead. Once the folder under the path is no longer the one
  // claimed (it was removed and another copy made it again, or a drive was mounted over it), nothing in it
  // is changed any more, and that is logged once.
  static void Lock();

  // Whether anything stands under the name.
  static bool Exists(const std::filesystem::path& name);
  // The bytes of the regular file; none when it is missing, is something else or can't be read.
  static std::optional<std::string> Read(const std::filesystem::path& name);
  // The same, where `error` tells why there are none: no_such_file_or_directory when nothing stands there,
  // another error when it could not be looked at or read, and none when it is no regular file.
  static std::optional<std::string> Read(const std::filesystem::path& name, std::error_code& error);
  // What stands under the name; none when nothing does or it could not be looked at, as `error` tells.
  static std::optional<Stamp> Identify(const std::filesystem::path& name, std::error_code& error);
  // Replaces the file as a whole: whatever happens, even a power cut, it holds either its old bytes or all
  // the new ones, as a Draft does in one go. With a `backup` name in the same folder, the old bytes are kept
  // under that name.
  static bool Write(const std::filesystem::path& name, std::string_view bytes,
                    const std::filesystem::path& backup = {});
  static bool Delete(const std::filesystem::path& name);
  // Creates the folder if it is missing and gives its full path.
  static std::filesystem::path CreateFolder(const std::filesystem::path& name);

  // Moves whatever stands under the name to the first free "NAME.unreadable-N", where nothing overwrites it,
  // and gives that name; none when nothing stands there or it could not be moved.
  static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& name);
  // The same, but the file stays in place too, and the copy is named after `as` if that is given.
  static std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& name,
                                                       const std::filesystem::path& as = {});

  // A new file put in place in steps, so that no frame waits for the disk. On the main thread `Begin` opens
  // the new draft "NAME.new". `Fill`, on any thread, writes and syncs the bytes and touches nothing else. On
  // the main thread again, `Check` looks at the lock once more, since the folder may have become another
  // copy's meanwhile. Then `PutInPlace`, on any thread, keeps the old bytes under the `backup` name if one is
  // given, renames the draft into place and syncs the folder, so that the rename outlives a power cut, unless
  // the check failed. Last, on the main thread, `Report` logs what failed. Until `PutInPlace` the name holds
  // what it held, and a draft that is never put in place is removed by the next write under the name.
  class Draft {
   public:
    static Draft Begin(const std::filesystem::path& name, std::string_view bytes);
    void Fill(std::string_view bytes);
    void Check();
    void PutInPlace(const std::filesystem::path& backup = {});
    // Whether the name now holds the new bytes.
    bool Report();
    // The last three in turn.
    bool Commit(const std::filesystem::path& backup = {});

   private:
    Descriptor mFolder;
    Descriptor mFile;
    std::string mLeaf;
    std::filesystem::path mShown;
    std::error_code mError;
    bool mDrafted = false;
    std::filesystem::path mBackupShown;
    Kept mKept;
  };

  // Raised as a Write or a Draft begins, with the name and the bytes.
  static inline Event<const std::filesystem::path&, std::string_view> onWrite;
};

}  // namespace jv
