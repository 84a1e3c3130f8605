#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tests/playtest/driver/monkey/Invariants.h"
#include "tests/playtest/driver/monkey/Monkey.h"
#include "tests/playtest/driver/monkey/Replay.h"

namespace jv {

// Runs the real game without a display, by the script on standard input; docs/testing.md lists the commands.
class Playtest {
 public:
  // Both get the rest of their line, and throw if it is wrong.
  using Command = std::function<void(std::string_view arguments)>;
  using Query = std::function<std::string(std::string_view arguments)>;

  Playtest();

  void AddCommand(std::string name, Command command) { mCommands[std::move(name)] = std::move(command); }
  // Returns the status for main.
  int Run(int argc, char** argv);

  // One line of standard output.
  static void Print(std::string_view line);

 private:
  // Carries the line out, keeping it for the replay.
  void Perform(std::string_view line);
  void Execute(std::string_view line);
  std::string Ask(std::string_view query) const;
  void Expect(std::string_view claim) const;
  void SetFocus(std::string_view state);
  // Has the invariants checked from now on.
  Invariants& Watch();
  void Tidy();
  void PlayAtRandom(int actions);

  std::map<std::string, Command, std::less<>> mCommands;
  std::map<std::string, Query, std::less<>> mQueries;
  std::optional<Invariants> mInvariants;
  std::optional<Monkey> mMonkey;
  std::optional<Replay> mReplay;
};

}  // namespace jv
