/*
 * Starts the game on saves that are cut short, wrong in single values or impossible to write, and
 * then plays a fixed round with PlayARound. A save that can't be read is moved to a numbered
 * prefs.json.unreadable file and play goes on from prefs.json.bak, while a single bad value is
 * only named in the log and replaced. The tests therefore prepare the last good save first, then
 * the damage, and compare the files after the round.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "tests/playtest/GameTest.h"
#include "tests/support/FullDisk.h"

namespace jv {
namespace {

using testing::HasSubstr;

class DamagedSaveTest : public GameTest {
 protected:
  // Buys jade, builds, buys rice and spins, and opens the technology tree, all under the monkey's invariants.
  // Answers the log.
  std::string PlayARound() const {
    const Run run = Play(R"(
        tidy
        tap TokenBox/jadeBg
        wait 1
        tap jadeGrid/item03
        tap foodGrid/item01
        tidy
        tap buildBtn
        wait 1.5
        tap Content/Build02
        wait 0.5
        tap infoUpgrade
        tidy
        tap workBtn
        wait 2
        tap startBtn
        wait 7
        tidy
        tap technologyBtn
        monkey 0)");
    // These counts prove that the round really spun once, built one step and opened the tree.
    // Without them a game that ignored each tap would pass as well.
    EXPECT_THAT(run.answers, testing::ElementsAre(AllOf(HasSubstr("spins=1 "), HasSubstr(" steps=1 "),
                                                        HasSubstr("TechnologyPanel=1"))));
    return run.log;
  }

  // Makes the present save the last good one too, and answers it.
  std::string KeepAsLastGood() const {
    std::string save = data.Read("prefs.json");
    data.Write("prefs.json.bak", save);
    return save;
  }
};

TEST_F(DamagedSaveTest, AnUnreadableSaveIsKeptAndPlayGoesOnFromTheLastGoodOne) {
  int number = 0;
  for (const char* damaged :
       {R"({"FirstScene": 1, "Build03": 5, "ja)", "", "\xff\xfe\x01 rubbish", "[1, 2]"}) {
    // The good save has to be written and copied before the damaged one replaces it. Its Build03
    // is 4, while the save that was cut short says 5, so the level shows which of them was used.
    GiveVeteranSave(R"({"Build03": 4})");
    KeepAsLastGood();
    GiveSave(damaged);
    EXPECT_THAT(PlayARound(), HasSubstr("prefs.json can't be read; going on from the last good save"));
    EXPECT_EQ(Saved("Build03"), "4");
    // The files of earlier rounds stay in the folder, so the number goes up with each damaged save
    // and none of them is overwritten.
    const std::string keptAs = "prefs.json.unreadable-" + std::to_string(++number);
    EXPECT_TRUE(exists(data.path() / keptAs));
    EXPECT_EQ(data.Read(keptAs), damaged);
  }
}

TEST_F(DamagedSaveTest, WhatIsNoFileAtTheSaveIsSetAsideWithoutWaitingForIt) {
  GiveVeteranSave(R"({"Build03": 4})");
  KeepAsLastGood();
  // The path has to be free, because mkfifo fails if something is already there. Opening a pipe to
  // read waits until someone writes to it, so a game that simply opened its save would hang here.
  remove(data.path() / "prefs.json");
  mkfifo((data.path() / "prefs.json").c_str(), 0666);
  EXPECT_THAT(PlayARound(), HasSubstr("prefs.json can't be read; going on from the last good save"));
  EXPECT_EQ(Saved("Build03"), "4");
  EXPECT_TRUE(is_fifo(data.path() / "prefs.json.unreadable-1"));
}

TEST_F(DamagedSaveTest, EachBadValueIsNamedAndCostsOnlyItself) {
  // The first group has values of the wrong type, the second has values that are too small, and
  // the third has values that are too large.
  const std::vector<std::vector<std::pair<std::string, std::string>>> saves = {
      {{"jade", R"("lots")"},
       {"FoodCount", "1.5"},
       {"happiness", "[]"},
       {"Build02", "true"},
       {"Framing", R"("3")"},
       {"guideState", "{}"},
       {"LastReward", "7"},
       {"__next_signin_time__", R"("soon")"}},
      {{"jade", "-5"},
       {"FoodCount", "-1"},
       {"happiness", "-99999999999"},
       {"Build02", "0"},
       {"Framing", "-1"},
       {"guideState", "0"},
       {"luckyDrawCount", "-7"},
       {"randomStartSign", "-7"},
       {"__signin__times__", "-1"}},
      {{"Build01", "99"},
       {"Framing", "99"},
       {"guideState", "99"},
       {"luckyDrawCount", "99999999999"},
       {"__signin__times__", "99"},
       {"LastReward", R"("1e300")"}},
  };
  for (const auto& badValues : saves) {
    std::string json = R"({"Build03": 4)";
    // The values go in as raw JSON, so they bring their own quotes or brackets. The text stays
    // without its closing brace until the save is written.
    for (const auto& [key, value] : badValues) json.append(", \"").append(key).append("\": ").append(value);
    SCOPED_TRACE(json);
    GiveVeteranSave(json + "}");
    const std::string log = PlayARound();
    for (const auto& bad : badValues) EXPECT_THAT(log, HasSubstr('"' + bad.first + '"'));
    // A bad or missing Build02 counts as level 1, and the round builds one step, which makes 2.
    // Build03 was good and must not suffer from its neighbours.
    EXPECT_EQ(Saved("Build02"), "2");
    EXPECT_EQ(Saved("Build03"), "4");
  }
}

TEST_F(DamagedSaveTest, AGuideStepThatIsMarkedDoneAheadOfItsTurnDoesNotStopTheGuide) {
  // The prompt is marked as shown although the guide is still at its start. A guide that waited
  // for that prompt would never reach state 5.
  GiveSave(R"({"FirstScene": 1, "guideState": 0, "isBuildPromptShow": 1})");
  PlayInVillage(R"(
      tap buildBtn
      wait 1.5
      tap infoUpgrade
      wait 6
      tap BuildPanel/close
      wait 2
      tap GuidePromptPanel/ok
      wait 1
      expect pref guideState = 5)");
}

TEST_F(DamagedSaveTest, AWholeNumberWrittenAsADecimalCountsInFull) {
  GiveVeteranSave(R"({"jade": 123456.0})");
  PlayInVillage(R"(
      expect text TokenBox/jadeCount = 123.4K
      tap workBtn
      wait 2
      tap startBtn
      wait 7)");
  EXPECT_GT(std::stoi(Saved("jade")), 123456);
  // The decimal form is no fault, so the save must not have been set aside as one that needed
  // repair.
  EXPECT_FALSE(exists(data.path() / "prefs.json.unreadable-1"));
}

TEST_F(DamagedSaveTest, SavesMadeAfterARepairedLoadKeepWhatItRead) {
  struct Case {
    const char* faults;  // in a veteran's save; none for an empty save
    const char* build03;
  };
  int number = 0;
  // A save with bad values is still the one to go on from: its missing Build03 is not filled in
  // from the backup, and its 99 stays on disk although the game can't use it. Only the empty save
  // gives way to the backup, with its level 4.
  for (const Case& test : {Case{R"({"jade": "lots"})", "none"}, Case{R"({"jade": -5, "Build03": 99})", "99"},
                           Case{nullptr, "4"}}) {
    SCOPED_TRACE(test.faults ? test.faults : "{}");
    GiveVeteranSave(R"({"jade": 5000, "Build03": 4})");
    KeepAsLastGood();
    if (test.faults) {
      GiveVeteranSave(test.faults);
    } else {
      GiveSave("{}");
    }
    // This is read before the round, whose own saves replace the file.
    const std::string read = data.Read("prefs.json");
    PlayARound();
    EXPECT_EQ(data.Read("prefs.json.unreadable-" + std::to_string(++number)), read);
    EXPECT_EQ(Saved("Build03"), test.build03);
  }
}

// Permissions would not stop a test that runs as root, so these make the writes fail in other ways.

TEST_F(DamagedSaveTest, AFolderInTheWayOfTheDraftIsSetAsideAndSavesGoOn) {
  GiveVeteranSave(R"({"Build03": 4})");
  // Writing a file below that name makes prefs.json.new a folder, so the draft of a save can't be
  // created there. The file inside must survive the move.
  data.Write("prefs.json.new/in the way", "kept");
  EXPECT_THAT(PlayARound(), HasSubstr("prefs.json.new was in the way of a new file"));
  EXPECT_EQ(Saved("Build02"), "2");
  EXPECT_EQ(data.Read("prefs.json.new.unreadable-1/in the way"), "kept");
}

TEST_F(DamagedSaveTest, AFolderThatRunsFullInTheMiddleOfEachSaveLosesNone) {
  constexpr rlim_t kRoom = 100'000;
  // The ballast alone is as long as the room, so with the rest of the save each draft is too large
  // and fails in the middle of its writing.
  GiveVeteranSave(R"({"ballast": ")" + std::string(kRoom, 'x') + R"("})");
  const std::string save = KeepAsLastGood();
  std::string log;
  {
    // The limit lasts until the end of this block, so the checks below run without it.
    const FullDisk full(kRoom);
    log = PlayARound();
  }

  // Once, as saves start to fail, and not at each of them.
  EXPECT_THAT(log, HasSubstr("Could not write"));
  EXPECT_EQ(log.find("Could not write"), log.rfind("Could not write"));
  // Both files must be unchanged to the last character, since a failed draft may replace neither.
  // Comparing inside EXPECT_TRUE keeps a failure from printing the whole ballast.
  EXPECT_TRUE(data.Read("prefs.json") == save && data.Read("prefs.json.bak") == save);
  EXPECT_FALSE(exists(data.path() / "prefs.json.new"));
}

}  // namespace
}  // namespace jv
