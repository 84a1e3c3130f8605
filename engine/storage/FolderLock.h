#pragma once

#include <filesystem>
#include <system_error>

#include "engine/storage/Descriptor.h"

namespace jv {

// The lock that keeps a second copy of the game off the data folder. The folder itself is locked: that needs
// no write access, and a crash leaves nothing stale behind.
class FolderLock {
 public:
  // What a change is refused with once the folder may be another copy's. That was logged when it was noticed.
  static inline const std::error_code kNotOurs = std::make_error_code(std::errc::device_or_resource_busy);

  // Takes the lock of the folder that `root` holds open; kNotOurs when another copy has it, and another
  // error when the folder could not be opened, in which case the lock is taken at the first change instead.
  static std::error_code Take(const Descriptor& root);
  // Whether this copy may change what is in the open data folder: it holds the folder's lock, or takes it
  // now when it had none or has just made the folder again. Any other folder under the path came while the
  // game ran, from another copy, a restored backup or a drive mounted over it, with a save that this copy
  // never read: once one is found, nothing more is changed.
  static std::error_code MayChange(const Descriptor& root, bool remade, const std::filesystem::path& shown);
  // Lets go of the lock, for another data folder.
  static void Release();
};

}  // namespace jv
