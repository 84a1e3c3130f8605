#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace jv {

// What it takes to repeat a run: the command line, the save that it began with, and every line carried out.
class Replay {
 public:
  // Before the game has touched the data folder.
  explicit Replay(std::span<char*> commandLine);

  void Add(std::string_view line) { mScript.append(line).push_back('\n'); }
  // Puts the save and the script in the data folder's "replay", and logs the command that runs them.
  void Leave() const;

 private:
  std::string mCommand;
  std::optional<std::string> mSave;
  std::string mScript;
};

}  // namespace jv
