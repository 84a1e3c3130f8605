#include "engine/storage/DataFolder.h"

#include <sys/stat.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/storage/DataHome.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/FolderEntries.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Settings.h"

namespace jv {
namespace {

namespace fs = std::filesystem;

// Nothing can be made below this, so with no data folder every write fails instead of going astray.
constexpr const char* kNowhere = "/dev/null";
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY;

fs::path sPath;

std::error_code LastError() { return {errno, std::generic_category()}; }

fs::path PreferencePath() {
  const std::optional<fs::path> home = DataHome();
  if (!home) {
    Log::Error(
        "There is no data folder, so nothing will be saved: the user has no home folder. Set XDG_DATA_HOME "
        "to a writable folder.");
    return kNowhere;
  }
  fs::path path = *home / Settings::Get().applicationId;
  std::error_code error;
  fs::create_directories(path, error);
  Succeeded("create", path, error);
  return path;
}

// Whether it went well; a change refused because the folder may be another copy's was logged already.
bool Reported(std::string_view action, const fs::path& shown, const std::error_code& error) {
  return error != FolderLock::kNotOurs && Succeeded(action, shown, error);
}

// How a name is reached: to look at it, to change it, or to change it making the folders on its way.
enum class Access { Look, Change, Make };

// The data folder itself may be reached through a link: it is where the player or the system put it.
std::error_code OpenRoot(Descriptor& root, Access access) {
  root = Descriptor(AT_FDCWD, DataFolder::Path().c_str(), kFolderFlags);
  const bool remade =
      !root.isOpen() && access == Access::Make && root.error() == std::errc::no_such_file_or_directory;
  if (remade) {
    std::error_code error;
    fs::create_directories(DataFolder::Path(), error);
    if (error) return error;
    Log::Warning("The data folder {} was gone, and is made again.", DataFolder::Path().string());
    root = Descriptor(AT_FDCWD, DataFolder::Path().c_str(), kFolderFlags);
  }
  if (!root.isOpen()) return root.error();
  return access == Access::Look ? std::error_code() : FolderLock::MayChange(root, remade, DataFolder::Path());
}

// The name as a path inside the data folder; empty when it leads anywhere else.
fs::path Inside(const fs::path& name) {
  fs::path inside =
      (name.is_absolute() ? name.lexically_relative(DataFolder::Path()) : name).lexically_normal();
  if (!inside.empty() && inside.filename().empty()) inside = inside.parent_path();
  if (inside.empty() || inside == "." || *inside.begin() == "..") return {};
  return inside;
}

// Opens each folder of `folders` in turn below the data folder. With `make`, a missing one is made and
// anything else in the way, a link included, is set aside first.
std::error_code Walk(const fs::path& folders, Access access, Descriptor& folder) {
  if (const std::error_code error = OpenRoot(folder, access)) return error;
  const bool make = access == Access::Make;
  fs::path shown = DataFolder::Path();
  for (const fs::path& part : folders) {
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW;
    shown /= part;
    Descriptor next(folder.value(), part.c_str(), kFlags);
    if (!next.isOpen() && make) {
      if (next.error() != std::errc::no_such_file_or_directory) {
        const std::optional<std::string> newName = SetAsideAt(folder.value(), part, false);
        if (!newName) return next.error();
        Log::Warning("{} is not a folder, so it is kept as {} and a folder is made in its place.",
                     shown.string(), *newName);
      }
      if (mkdirat(folder.value(), part.c_str(), 0777) != 0 && errno != EEXIST) return LastError();
      next = Descriptor(folder.value(), part.c_str(), kFlags);
    }
    if (!next.isOpen()) return next.error();
    folder = std::move(next);
  }
  return {};
}

// Where a name lives: its folder, reached without following a link, and its last part.
struct Place {
  Descriptor folder;
  std::string leaf;
  fs::path shown;
  std::error_code error;
};

Place Locate(const fs::path& name, Access access) {
  Place place;
  const fs::path inside = Inside(name);
  if (inside.empty()) {
    place.error = std::make_error_code(std::errc::operation_not_permitted);
    Log::Error("{} lies outside the data folder {}, and is left alone.", name.string(),
               DataFolder::Path().string());
    return place;
  }
  place.leaf = inside.filename();
  place.shown = DataFolder::Path() / inside;
  place.error = Walk(inside.parent_path(), access, place.folder);
  return place;
}

// What new bytes for the name are written to before they take its place.
std::string DraftOf(const std::string& leaf) { return leaf + ".new"; }

std::error_code ClearDraft(const Place& place) {
  return ClearWay(place.folder.value(), DraftOf(place.leaf), fs::path(place.shown) += ".new");
}

std::optional<fs::path> MoveAside(const fs::path& name, bool keep, const fs::path& as) {
  const Place place = Locate(name, Access::Change);
  if (place.error) return std::nullopt;
  const std::optional<std::string> newLeaf =
      SetAsideAt(place.folder.value(), place.leaf, keep, as.filename().native());
  if (!Reported(keep ? "copy" : "set aside", place.shown, newLeaf ? std::error_code() : LastError())) {
    return std::nullopt;
  }
  return Inside(name).replace_filename(*newLeaf);
}

// What a look found: finding nothing is an answer, and so is a path through something that is no folder,
// which leads to nothing as a missing one does. Any other error is a failure, and logged as one.
std::error_code Looked(std::string_view action, const fs::path& shown, const std::error_code& error) {
  const std::error_code nothing = std::make_error_code(std::errc::no_such_file_or_directory);
  if (error == nothing || error == std::errc::not_a_directory) return nothing;
  Succeeded(action, shown, error);
  return error;
}

}  // namespace

void DataFolder::Open(const fs::path& path) {
  std::error_code error;
  FolderLock::Release();
  sPath = fs::absolute(path, error);
  if (error) sPath = kNowhere;
  if (!error) fs::create_directories(sPath, error);
  Succeeded("create", path, error);
}

const fs::path& DataFolder::Path() {
  if (sPath.empty()) sPath = PreferencePath();
  return sPath;
}

void DataFolder::Lock() {
  const std::error_code error = FolderLock::Take(Descriptor(AT_FDCWD, Path().c_str(), kFolderFlags));
  if (error == FolderLock::kNotOurs) {
    throw std::runtime_error("Another copy is already running on " + Path().string() + ". Close it first.");
  }
  if (error) {
    Log::Warning(
        "The data folder {} can't be opened to claim it ({}), so it is claimed before the first change.",
        Path().string(), error.message());
  }
}

bool DataFolder::Exists(const fs::path& name) {
  const Place place = Locate(name, Access::Look);
  struct stat status {};
  return !place.error && fstatat(place.folder.value(), place.leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<std::string> DataFolder::Read(const fs::path& name) {
  const Place place = Locate(name, Access::Look);
  if (place.error) return std::nullopt;
  return ReadAt(place.folder.value(), place.leaf);
}

std::optional<std::string> DataFolder::Read(const fs::path& name, std::error_code& error) {
  const Place place = Locate(name, Access::Look);
  std::optional<std::string> bytes;
  error = place.error;
  if (!error) bytes = ReadAt(place.folder.value(), place.leaf, &error);
  error = Looked("read", place.shown, error);
  return bytes;
}

std::optional<DataFolder::Stamp> DataFolder::Identify(const fs::path& name, std::error_code& error) {
  const Place place = Locate(name, Access::Look);
  struct stat status {};
  error = place.error;
  if (!error && fstatat(place.folder.value(), place.leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    error = LastError();
  }
  error = Looked("look at", place.shown, error);
  if (error) return std::nullopt;
  return Stamp{.device = status.st_dev,
               .inode = status.st_ino,
               .modifiedNs = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
               .size = status.st_size};
}

bool DataFolder::Write(const fs::path& name, std::string_view bytes, const fs::path& backup) {
  Draft draft = Draft::Begin(name, bytes);
  draft.Fill(bytes);
  return draft.Commit(backup);
}

DataFolder::Draft DataFolder::Draft::Begin(const fs::path& name, std::string_view bytes) {
  onWrite(name, bytes);
  Place place = Locate(name, Access::Make);
  Draft draft;
  draft.mError = place.error ? place.error : ClearDraft(place);
  if (!draft.mError) {
    draft.mFile = CreateNew(place.folder.value(), DraftOf(place.leaf));
    draft.mDrafted = draft.mFile.isOpen();
    if (!draft.mDrafted) draft.mError = draft.mFile.error();
  }
  draft.mFolder = std::move(place.folder);
  draft.mLeaf = std::move(place.leaf);
  draft.mShown = Path() / name;
  return draft;
}

void DataFolder::Draft::Fill(std::string_view bytes) {
  if (!mFile.isOpen()) return;
  mError = WriteAll(mFile.value(), bytes);
  mFile = Descriptor();
}

void DataFolder::Draft::Check() {
  Descriptor root;
  if (!mError) mError = OpenRoot(root, Access::Change);
}

void DataFolder::Draft::PutInPlace(const fs::path& backup) {
  const int folder = mFolder.value();
  const std::string draft = DraftOf(mLeaf);
  if (!mError && !backup.empty()) {
    mBackupShown = mShown.parent_path() / backup.filename();
    mKept = KeepAs(folder, mLeaf, backup.filename());
  }
  if (!mError && renameat(folder, draft.c_str(), folder, mLeaf.c_str()) != 0) mError = LastError();
  if (!mError && fsync(folder) != 0) mError = LastError();
  if (mError && mDrafted) unlinkat(folder, draft.c_str(), 0);
}

bool DataFolder::Draft::Report() {
  if (!mBackupShown.empty()) jv::Report(mKept, mBackupShown);
  return Reported("write", mShown, mError);
}

bool DataFolder::Draft::Commit(const fs::path& backup) {
  Check();
  PutInPlace(backup);
  return Report();
}

bool DataFolder::Delete(const fs::path& name) {
  const Place place = Locate(name, Access::Change);
  std::error_code error = place.error;
  if (!error && unlinkat(place.folder.value(), place.leaf.c_str(), 0) != 0 && errno != ENOENT)
    error = LastError();
  return Reported("delete", Path() / name, error);
}

fs::path DataFolder::CreateFolder(const fs::path& name) {
  const fs::path inside = Inside(name);
  Descriptor folder;
  Reported("create", Path() / name,
           inside.empty() ? std::make_error_code(std::errc::operation_not_permitted)
                          : Walk(inside, Access::Make, folder));
  return Path() / inside;
}

std::optional<fs::path> DataFolder::SetAside(const fs::path& name) { return MoveAside(name, false, {}); }

std::optional<fs::path> DataFolder::KeepCopy(const fs::path& name, const fs::path& as) {
  return MoveAside(name, true, as);
}

}  // namespace jv
