#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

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
  void Execute(std::string_view line);
  std::string Ask(std::string_view query) const;
  void Expect(std::string_view claim) const;

  std::map<std::string, Command, std::less<>> mCommands;
  std::map<std::string, Query, std::less<>> mQueries;
};

}  // namespace jv
