/*
 * Runs the driver as a separate process through the shell, inside a private folder that receives
 * the script, the answers and the log, and gathers these into a Run. The save travels as
 * prefs.json in a second folder, so runs of one test carry on from each other unless a new save is
 * given in between. Play and PlayInVillage go through Try, which itself checks nothing.
 */
#include "tests/playtest/GameTest.h"

#include "game/core/config/Tables.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <sstream>

namespace jv {

void GameTest::GiveSave(const std::string& json) const { data.Write("prefs.json", json); }

void GameTest::GiveVeteranSave(const std::string& json) const {
  // The date is the driver's default one.
  nlohmann::json save = {{"FirstScene", 1}, {"guideState", 9}, {"2026-03-05", 1}};
  for (const char* flag :
       {"isMainSceneBuildBtnClick", "isBuildUpgrageClick", "isBuildCloseClick", "isBuildPromptShow",
        "isClickWorkPromptShow", "isClickMainSceneWorkBtn", "isWorkPromptShow", "isClickWorkBtnShow"}) {
    save[flag] = 1;
  }
  // The merge comes last so that the caller's keys win; a null in them removes a default key.
  save.merge_patch(nlohmann::json::parse(json));
  GiveSave(save.dump());
}

std::string GameTest::Saved(const std::string& key) const {
  // Unreadable JSON gives a discarded value here instead of an exception, and such a value
  // contains no key.
  const auto save = nlohmann::json::parse(data.Read("prefs.json"), nullptr, false);
  if (!save.contains(key)) return "none";
  return save[key].is_string() ? save[key].get<std::string>() : save[key].dump();
}

std::string GameTest::AsShown(std::string_view text) {
  // A line break prints as the two characters that stand for it in the table.
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at).starts_with("\\u3000")) {
      shown += "\u3000";
      at += 6;
    } else {
      shown += text[at++];
    }
  }
  return shown;
}

std::string GameTest::TextOf(const std::string& key) { return AsShown(StringTemplate::Require(key).text); }

int GameTest::Run::Logged(std::string_view text) const {
  int lines = 0;
  std::istringstream stream(log);
  for (std::string line; std::getline(stream, line);) lines += line.find(text) != std::string::npos ? 1 : 0;
  return lines;
}

GameTest::Run GameTest::Play(const std::string& script, const std::string& options) const {
  Run run = Try(script, options);
  EXPECT_EQ(run.status, 0) << run.log;
  return run;
}

GameTest::Run GameTest::PlayInVillage(const std::string& script, const std::string& options) const {
  return Play("wait 4\n" + script, options);
}

GameTest::Run GameTest::Try(const std::string& script, const std::string& options) const {
  mFiles.Write("script", script);
  // The driver is looked up beside the test binary, so the working folder of the test run does not
  // matter.
  const std::filesystem::path driver =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
  // Only opens of this one path fail; -f extends that to the driver's threads and child processes.
  const std::string injection =
      unopenable.empty()
          ? ""
          : fmt::format("strace -f -qq -o /dev/null -e trace=openat -e inject=openat:error=EMFILE -P '{}' ",
                        (driver.parent_path() / "assets" / unopenable).string());
  const std::string command =
      fmt::format("cd '{}' && {}'{}' --data '{}' {} <script >answers 2>log", mFiles.path().string(),
                  injection, driver.string(), data.path().string(), options);
  const int outcome = std::system(command.c_str());
  // A status of -1 means that the shell itself did not exit normally.
  Run run{.status = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : -1, .log = mFiles.Read("log")};
  std::istringstream answers(mFiles.Read("answers"));
  for (std::string line; std::getline(answers, line);) run.answers.push_back(line);
  return run;
}

}  // namespace jv
