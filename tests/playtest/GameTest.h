#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace jv {

// Plays scripts in the real driver program. All runs of one test share a data folder, as a player's starts
// do.
class GameTest : public testing::Test {
 protected:
  struct Run {
    int status = 0;
    // The lines of standard output, and standard error.
    std::vector<std::string> answers;
    std::string log;

    // How many lines of the log hold the text.
    int Logged(std::string_view text) const;
  };

  // Replaces the save with this JSON object.
  void GiveSave(const std::string& json) const;
  // The same, over the save of a player who has finished the story and the guide and has had today's gift.
  void GiveVeteranSave(const std::string& json = "{}") const;
  // What is on disk under the key; "none" if it is absent.
  std::string Saved(const std::string& key) const;
  // What `text` prints for a table's text once its escapes are replaced, as the code that shows it must.
  static std::string AsShown(std::string_view text);
  // The same for the text of a string table's key, in the driver's default language.
  static std::string TextOf(const std::string& key);

  // Fails the test, showing the log, unless the script passes. `options` are those of the driver.
  Run Play(const std::string& script, const std::string& options = {}) const;
  // The same after the splash, once the village stands still.
  Run PlayInVillage(const std::string& script, const std::string& options = {}) const;
  // For a script that may fail.
  Run Try(const std::string& script, const std::string& options = {}) const;

  std::string program = "playtest";
  // A shipped asset that every run fails to open, as if no file handle were left; none when empty.
  std::string unopenable;
  TempFolder data;

 private:
  TempFolder mFiles;
};

}  // namespace jv
