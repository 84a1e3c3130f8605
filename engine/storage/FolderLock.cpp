#include "engine/storage/FolderLock.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <optional>

#include "engine/core/Log.h"

namespace jv {
namespace {

// The folder that this copy holds locked, and which folder it is.
struct Held {
  Descriptor folder;
  dev_t device = 0;
  ino_t inode = 0;
};

bool sWanted = false;
std::optional<Held> sHeld;
// The folder under the path is not the one that this copy holds.
bool sLost = false;

std::error_code Claim(const Descriptor& root) {
  if (!root.isOpen()) return root.error();
  Descriptor folder(root.value(), ".", O_RDONLY | O_DIRECTORY);
  struct stat status {};
  if (!folder.isOpen()) return folder.error();
  if (fstat(folder.value(), &status) != 0) return {errno, std::generic_category()};
  // A file system without locks can't tell copies apart, and is used all the same.
  if (flock(folder.value(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return FolderLock::kNotOurs;
  sHeld.emplace(Held{std::move(folder), status.st_dev, status.st_ino});
  return {};
}

bool IsHeld(const Descriptor& root) {
  struct stat status {};
  return sHeld && fstat(root.value(), &status) == 0 && status.st_dev == sHeld->device &&
         status.st_ino == sHeld->inode;
}

}  // namespace

std::error_code FolderLock::Take(const Descriptor& root) {
  sWanted = true;
  return Claim(root);
}

std::error_code FolderLock::MayChange(const Descriptor& root, bool remade,
                                      const std::filesystem::path& shown) {
  if (!sWanted) return {};
  if (sLost) return kNotOurs;
  if (IsHeld(root)) return {};
  if (remade) sHeld.reset();
  if (!sHeld) {
    const std::error_code error = Claim(root);
    if (error != kNotOurs) return error;
  }
  sLost = true;
  Log::Error(
      "This copy of the game does not hold the data folder {} any more: another copy may be using it, or it "
      "is "
      "another folder than the one that this copy started on. This copy saves nothing more there; quit it, "
      "and "
      "start the game again to go on from what the folder holds.",
      shown.string());
  return kNotOurs;
}

void FolderLock::Release() {
  sWanted = false;
  sHeld.reset();
  sLost = false;
}

}  // namespace jv
