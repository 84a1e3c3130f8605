/*
 * Works on single entries relative to an open folder descriptor, and remembers which actions are
 * failing at the moment. New bytes go through CreateNew and WriteAll, while whatever already holds
 * a name is cleared by ClearWayQuietly or kept under another one by SetAsideAt and LinkOrCopy. The
 * record of failures is shared and has no lock here, so ClearWayQuietly and KeepAs only return
 * what they did, and ClearWay and Report log it afterwards.
 */
#include "engine/storage/FolderEntries.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <array>
#include <map>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/storage/Descriptor.h"

namespace jv {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

// What a call that answers 0 on success did.
std::error_code Outcome(int result) { return result == 0 ? std::error_code() : LastError(); }

// The error starts out clear, so the first failure differs from it and gets logged.
struct Failure {
  std::error_code error;
  int attempts = 0;
};

// Under the action and the path, those that fail now.
std::map<std::string, Failure, std::less<>>& Failing() {
  return Immortal<std::map<std::string, Failure, std::less<>>>();
}

// Looks at a link itself, so a dangling one counts as an entry too. None stands for any failed
// look, with the reason left in errno.
std::optional<struct stat> StatusAt(int folder, const std::string& name) {
  struct stat status {};
  if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return status;
}

// The second name costs no copy, but not every file system has links.
std::error_code LinkOrCopy(int folder, const std::string& name, const std::string& newName) {
  if (linkat(folder, name.c_str(), folder, newName.c_str(), 0) == 0) return {};
  const std::error_code error = LastError();
  if (error == std::errc::no_such_file_or_directory) return error;
  const std::optional<std::string> bytes = ReadAt(folder, name);
  // ReadAt gives no bytes for a folder or a link, so the reason linking failed is the one to
  // return.
  if (!bytes) return error;
  const std::error_code copyError = WriteNew(folder, newName, *bytes);
  // A copy cut short, by a full disk for instance, must not stay behind looking like a whole one.
  if (copyError) unlinkat(folder, newName.c_str(), 0);
  return copyError;
}

}  // namespace

bool Succeeded(std::string_view action, const fs::path& shown, const std::error_code& error) {
  const std::string key = fmt::format("{} {}", action, shown.string());
  const auto failing = Failing().find(key);
  if (!error) {
    if (failing == Failing().end()) return true;
    Log::Info("Could {} {} again, after {} failed attempts.", action, shown.string(),
              failing->second.attempts);
    Failing().erase(failing);
    return true;
  }
  Failure& failure = Failing()[key];
  // Three saves failing for the same reason log one error and count 3 attempts; the next success
  // logs that count and drops the entry. A different reason in between is logged as well.
  if (failure.error != error) {
    Log::Error(
        "Could not {} {}: {}. Check the folder's permissions and free space. Later attempts go on quietly "
        "until one succeeds.",
        action, shown.string(), error.message());
  }
  failure.error = error;
  ++failure.attempts;
  return false;
}

std::optional<std::string> ReadAt(int folder, const std::string& name, std::error_code* error) {
  std::error_code ignored;
  std::error_code& why = error ? *error : ignored;
  // The check after fstat reads this, so an error left over from the caller's earlier call would
  // hide a good file.
  why.clear();
  // A FIFO would wait for a writer for ever; a link could lead anywhere.
  const Descriptor file(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  // A link refuses to open, and so does a socket: they stand there, but are no files.
  if (!file.isOpen() && file.error() != std::errc::too_many_symbolic_link_levels &&
      file.error() != std::errc::no_such_device_or_address) {
    why = file.error();
  }
  struct stat status {};
  if (!file.isOpen()) return std::nullopt;
  if (fstat(file.value(), &status) != 0) why = LastError();
  if (why || !S_ISREG(status.st_mode)) return std::nullopt;
  std::string bytes;
  std::array<char, 4096> block{};
  for (;;) {
    const ssize_t count = read(file.value(), block.data(), block.size());
    if (count == 0) return bytes;
    // An interrupted read matches neither branch and is tried again. Any other error drops the
    // bytes read so far, so no caller gets part of a file.
    if (count < 0 && errno != EINTR) {
      why = LastError();
      return std::nullopt;
    }
    if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
  }
}

std::optional<std::string> SetAsideAt(int folder, const std::string& name, bool keep, std::string_view stem) {
  if (!StatusAt(folder, name)) return std::nullopt;
  for (int number = 1;; ++number) {
    std::string newName = fmt::format("{}.unreadable-{}", stem.empty() ? name : stem, number);
    // renameat would replace an entry already under the new name, so only a free one will do: with
    // "a.unreadable-1" taken, "a" becomes "a.unreadable-2".
    if (StatusAt(folder, newName)) continue;
    const std::error_code error = keep ? LinkOrCopy(folder, name, newName)
                                       : Outcome(renameat(folder, name.c_str(), folder, newName.c_str()));
    if (error) return std::nullopt;
    return newName;
  }
}

std::error_code ClearWayQuietly(int folder, const std::string& name, std::string& setAside) {
  const std::optional<struct stat> status = StatusAt(folder, name);
  if (!status) return {};
  if (S_ISREG(status->st_mode)) return Outcome(unlinkat(folder, name.c_str(), 0));
  const std::optional<std::string> newName = SetAsideAt(folder, name, false);
  if (!newName) return LastError();
  setAside = *newName;
  return {};
}

namespace {

void ReportSetAside(const fs::path& shown, const std::string& setAside) {
  if (!setAside.empty())
    Log::Warning("{} was in the way of a new file, and is kept as {}.", shown.string(), setAside);
}

}  // namespace

std::error_code ClearWay(int folder, const std::string& name, const fs::path& shown) {
  std::string setAside;
  const std::error_code error = ClearWayQuietly(folder, name, setAside);
  ReportSetAside(shown, setAside);
  return error;
}

Descriptor CreateNew(int folder, const std::string& name) {
  // O_EXCL fails when anything holds the name, a link included, so a leftover has to be cleared
  // first.
  return {folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW};
}

std::error_code WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    // One write may take only part: of 10000 bytes with 4096 taken, the next round offers the
    // other 5904.
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // Synced before the caller renames the file, or a power cut could leave the new name on missing
  // bytes.
  return Outcome(fsync(file));
}

std::error_code WriteNew(int folder, const std::string& name, std::string_view bytes) {
  const Descriptor file = CreateNew(folder, name);
  return file.isOpen() ? WriteAll(file.value(), bytes) : file.error();
}

Kept KeepAs(int folder, const std::string& name, const std::string& backup) {
  Kept kept;
  kept.tried = StatusAt(folder, name).has_value();
  if (kept.tried) kept.error = ClearWayQuietly(folder, backup, kept.setAside);
  // With a link both names share one file, and a later rename onto the first name leaves the old
  // bytes under the backup.
  if (kept.tried && !kept.error) kept.error = LinkOrCopy(folder, name, backup);
  return kept;
}

void Report(const Kept& kept, const fs::path& shown) {
  ReportSetAside(shown, kept.setAside);
  // With no file to keep nothing was attempted, so an earlier failure stays on record instead of
  // counting as over.
  if (kept.tried) Succeeded("keep", shown, kept.error);
}

}  // namespace jv
