#include "engine/storage/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace jv {
namespace {

namespace fs = std::filesystem;

// Nothing can be made below this, so with no data folder every write fails instead of going astray.
constexpr const char* kNowhere = "/dev/null";

// An open file that closes itself, and that programs started by us don't inherit.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : mValue(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) close(mValue);
  }

  bool isOpen() const { return mValue >= 0; }
  int value() const { return mValue; }

 private:
  int mValue;
};

fs::path sPath;
std::optional<Descriptor> sLock;

std::error_code LastError() { return {errno, std::generic_category()}; }

bool Succeeded(const std::error_code& error, std::string_view action, const fs::path& path) {
  if (error) {
    Log::Error("Could not {} {}: {}. Check the folder's permissions and free space.", action, path.string(),
               error.message());
  }
  return !error;
}

fs::path PreferencePath() {
  char* text = SDL_GetPrefPath("", Settings::Get().applicationId.c_str());
  if (!text) {
    Log::Error(
        "There is no data folder, so nothing will be saved: {}. Set XDG_DATA_HOME to a writable folder.",
        SDL_GetError());
    return kNowhere;
  }
  const fs::path withFinalSlash = text;
  SDL_free(text);
  return withFinalSlash.parent_path();
}

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.isOpen()) return LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(file.value(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(file.value()) == 0 ? std::error_code() : LastError();
}

// A second link costs no copy and leaves the file in place. Not every file system has links.
void KeepAs(const fs::path& path, const fs::path& backup) {
  std::error_code error;
  if (!fs::exists(path, error)) return;
  fs::remove(backup, error);
  fs::create_hard_link(path, backup, error);
  if (error) fs::copy_file(path, backup, error);
  Succeeded(error, "keep", backup);
}

}  // namespace

void DataFolder::Open(const fs::path& path) {
  std::error_code error;
  sLock.reset();
  sPath = fs::absolute(path, error);
  if (error) sPath = kNowhere;
  if (!error) fs::create_directories(sPath, error);
  Succeeded(error, "create", path);
}

const fs::path& DataFolder::Path() {
  if (sPath.empty()) sPath = PreferencePath();
  return sPath;
}

void DataFolder::Lock() {
  // The folder itself is locked: that needs no write access, and a crash leaves nothing stale behind.
  sLock.emplace(Path(), O_RDONLY | O_DIRECTORY);
  if (sLock->isOpen() && flock(sLock->value(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("Another copy is already running on " + Path().string() + ". Close it first.");
  }
}

bool DataFolder::Exists(const fs::path& name) {
  std::error_code ignored;
  return fs::exists(Path() / name, ignored);
}

std::optional<std::string> DataFolder::Read(const fs::path& name) {
  const Descriptor file(Path() / name, O_RDONLY);
  if (!file.isOpen()) return std::nullopt;
  std::string bytes;
  std::array<char, 4096> block{};
  for (;;) {
    const ssize_t count = read(file.value(), block.data(), block.size());
    if (count == 0) return bytes;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
  }
}

bool DataFolder::Write(const fs::path& name, std::string_view bytes, const fs::path& backup) {
  onWrite(name, bytes);
  const fs::path path = Path() / name;
  const fs::path draft = fs::path(path) += ".new";
  std::error_code error = WriteAndSync(draft, bytes);
  if (!error) {
    if (!backup.empty()) KeepAs(path, Path() / backup);
    fs::rename(draft, path, error);
  }
  if (error) unlink(draft.c_str());
  return Succeeded(error, "write", path);
}

bool DataFolder::Rename(const fs::path& name, const fs::path& newName) {
  std::error_code error;
  fs::rename(Path() / name, Path() / newName, error);
  return Succeeded(error, "rename", Path() / name);
}

bool DataFolder::Delete(const fs::path& name) {
  std::error_code error;
  fs::remove(Path() / name, error);
  return Succeeded(error, "delete", Path() / name);
}

fs::path DataFolder::CreateFolder(const fs::path& name) {
  fs::path path = Path() / name;
  std::error_code error;
  fs::create_directories(path, error);
  Succeeded(error, "create", path);
  return path;
}

}  // namespace jv
