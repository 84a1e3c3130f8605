#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/storage/Descriptor.h"

// What the data folder does inside one folder that it holds open, so that no link on the way is followed.
// `shown` is the entry's full path, for the log.
namespace jv {

// Whether it went well. A failure is logged when it starts, and again only once it has gone well, so that an
// action that is tried at every save doesn't fill the log.
bool Succeeded(std::string_view action, const std::filesystem::path& shown, const std::error_code& error);

// The bytes of the regular file, opened without blocking; none for anything else. When there are none,
// `error` tells whether nothing stood there (no_such_file_or_directory) or the file could not be opened or
// read; it stays clear for something that is no regular file.
std::optional<std::string> ReadAt(int folder, const std::string& name, std::error_code* error = nullptr);

// Moves the entry, or links it when `keep` is set, to the first free "STEM.unreadable-N", and gives that
// name. The stem is the entry's own name unless one is given.
std::optional<std::string> SetAsideAt(int folder, const std::string& name, bool keep,
                                      std::string_view stem = {});

// Makes room for a new file: removes a file left there, and sets aside whatever else stands there, giving
// the name that it took in `setAside`. Logs nothing, so it may run on any thread.
std::error_code ClearWayQuietly(int folder, const std::string& name, std::string& setAside);
// The same, logging what it set aside.
std::error_code ClearWay(int folder, const std::string& name, const std::filesystem::path& shown);

// Opens a new file, which no link can stand in for, to write.
Descriptor CreateNew(int folder, const std::string& name);
// Writes all the bytes to the open file and syncs it.
std::error_code WriteAll(int file, std::string_view bytes);
// Both.
std::error_code WriteNew(int folder, const std::string& name, std::string_view bytes);

// What keeping a file under a second name did.
struct Kept {
  // There was a file to keep.
  bool tried = false;
  std::error_code error;
  // What else stood under the second name was set aside under this one.
  std::string setAside;
};
// Keeps the file under `backup` too, without copying it where the file system has links. Logs nothing, so it
// may run on any thread.
Kept KeepAs(int folder, const std::string& name, const std::string& backup);
// Logs what it did, where `shown` is the backup's full path.
void Report(const Kept& kept, const std::filesystem::path& shown);

}  // namespace jv
