#include "tests/playtest/driver/monkey/Replay.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace jv {

Replay::Replay(std::span<char*> commandLine) : mSave(DataFolder::Read("prefs.json")) {
  for (const char* word : commandLine) mCommand += fmt::format("'{}' ", word);
}

void Replay::Leave() const {
  const std::filesystem::path folder = DataFolder::CreateFolder("replay");
  DataFolder::Write(folder / "script", mScript);
  DataFolder::Write(folder / "prefs.json", mSave.value_or("{}"));
  // Of two --data options the later one holds. The log has the save too, in case the folder is gone by then.
  Log::Info("The run began with this save: {}", mSave.value_or("none"));
  Log::Info("To replay it: d=$(mktemp -d) && cp '{0}/prefs.json' $d && {1}--data $d < '{0}/script'",
            folder.string(), mCommand);
}

}  // namespace jv
