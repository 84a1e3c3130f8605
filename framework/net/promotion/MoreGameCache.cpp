/*
 * Keeps the folder of videos within its limit by deleting files, oldest first. Each function lists
 * the folder anew through Entries, so nothing is remembered between calls and the disk is the only
 * record. Subfolders are neither counted nor deleted.
 */
#include "framework/net/promotion/MoreGameCache.h"

#include <algorithm>
#include <vector>

#include "engine/storage/DataFolder.h"

namespace jv::MoreGameCache {
namespace {

namespace fs = std::filesystem;

struct Entry {
  std::string name;
  std::size_t bytes = 0;
  fs::file_time_type written;
};

// The files and links of the folder, oldest first. What cannot be read about is left out.
std::vector<Entry> Entries(const fs::path& folder) {
  std::vector<Entry> entries;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const fs::file_status status = entry.symlink_status(error);
    if (error || (!fs::is_regular_file(status) && !fs::is_symlink(status))) continue;
    const std::uintmax_t bytes = fs::is_regular_file(status) ? entry.file_size(error) : 0;
    const fs::file_time_type written = entry.last_write_time(error);
    if (!error)
      entries.push_back({entry.path().filename().string(), static_cast<std::size_t>(bytes), written});
  }
  std::ranges::sort(entries, {}, &Entry::written);
  return entries;
}

std::size_t BytesOf(const std::vector<Entry>& entries) {
  std::size_t total = 0;
  for (const Entry& entry : entries) total += entry.bytes;
  return total;
}

void Delete(const fs::path& folder, Entry& entry) {
  // A file that could not be deleted keeps its size, so MakeRoom still counts it.
  if (DataFolder::Delete(folder / entry.name)) entry.bytes = 0;
}

}  // namespace

void Trim(const fs::path& folder) {
  std::vector<Entry> entries = Entries(folder);
  std::size_t bytes = BytesOf(entries);
  for (Entry& entry : entries) {
    if (bytes <= kMostBytes) break;
    // This comes before Delete, which sets entry.bytes to 0. With files of 60, 50 and 40 MiB, 150
    // is over the limit of 128, so the oldest goes and the loop ends at 90.
    bytes -= entry.bytes;
    Delete(folder, entry);
  }
}

std::size_t MakeRoom(const fs::path& folder, const std::set<std::string>& named, const std::string& name) {
  std::vector<Entry> others = Entries(folder);
  std::erase_if(others, [&](const Entry& entry) { return entry.name == name; });
  // std::min keeps the unsigned subtraction from wrapping when the others take more than
  // kMostBytes; the room is then 0. If they take 100 MiB, 30 of them stale, the room grows from 28
  // to 58 MiB, and 58 is returned.
  const auto room = [&] { return kMostBytes - std::min(kMostBytes, BytesOf(others)); };
  for (Entry& entry : others) {
    if (room() >= kLargestVideo) break;
    if (!named.contains(entry.name)) Delete(folder, entry);
  }
  return std::min(kLargestVideo, room());
}

void DeleteStale(const fs::path& folder, const std::set<std::string>& named) {
  for (Entry& entry : Entries(folder)) {
    if (!named.contains(entry.name)) Delete(folder, entry);
  }
}

}  // namespace jv::MoreGameCache
