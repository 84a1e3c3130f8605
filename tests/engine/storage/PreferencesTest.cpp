/*
 * Drives the preference store through its static calls and checks what reaches the disk: the
 * current file prefs.json, the last good one prefs.json.bak, and numbered copies of files that
 * could not be used as they were. Most tests save, reload and then read, so that the value seen
 * comes from the file and not from memory. Others damage the files, make the disk fail, or let
 * saves run between frames. The store, the data folder and the engine are process-wide, so a test
 * steers them by the order of its calls.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/FrameStep.h"
#include "engine/host/Engine.h"
#include "engine/storage/BackgroundWrite.h"
#include "engine/storage/DataFolder.h"
#include "tests/engine/storage/FailingOpens.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"

namespace jv {
namespace {

class PreferencesTest : public EngineTest {
 protected:
  static void SaveCoins(int coins) {
    Preferences::SetInt("coins", coins);
    Preferences::Save();
  }

  // The fallback of -1 tells a missing value from a stored 0.
  static int CoinsAfterRestart() {
    Preferences::Reload();
    return Preferences::GetInt("coins", -1);
  }
};

TEST_F(PreferencesTest, KeepsWhatWasSavedAndOnlyThat) {
  Preferences::SetFloat("whole", 3);
  Preferences::SetFloat("tenth", 0.1f);
  Preferences::SetString("name", "玉 \"\n𠮷");
  // The byte 0xff is not valid UTF-8, so it comes back as the replacement character instead of
  // making the save fail.
  Preferences::SetString("broken", "a\xff");
  SaveCoins(INT_MIN);
  // Never saved, so the reload below must drop it and bring back INT_MIN.
  Preferences::SetInt("coins", 2);

  EXPECT_EQ(CoinsAfterRestart(), INT_MIN);
  EXPECT_EQ(Preferences::GetInt("whole", 7), 3);
  EXPECT_EQ(Preferences::GetFloat("whole"), 3);
  // A whole float keeps its decimal point in the file, yet GetInt still reads it as 3.
  EXPECT_EQ(Saved("whole"), "3.0");
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "玉 \"\n𠮷");
  EXPECT_EQ(Preferences::GetString("broken"), "a\uFFFD");

  Preferences::DeleteAll();
  Preferences::Save();
  EXPECT_EQ(CoinsAfterRestart(), -1);
}

TEST_F(PreferencesTest, ABatchReachesTheDiskAsAWholeAtItsOutermostEnd) {
  {
    const Preferences::Batch outer;
    {
      const Preferences::Batch inner;
      // This save asks for a write, but neither it nor the end of the inner batch may touch the
      // disk. The request passes to the outer batch, whose end also writes the level, which has no
      // save of its own.
      SaveCoins(1);
    }
    Preferences::SetInt("level", 2);
    EXPECT_FALSE(DataFolder::Exists("prefs.json"));
  }
  EXPECT_EQ(CoinsAfterRestart(), 1);
  EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(PreferencesTest, ABatchThatAnExceptionEndsIsUndoneAndSavesNothing) {
  WriteSave(R"({"coins": 5, "level": 1})");
  // Changed but not saved before the batch begins, so undoing the batch must go back to this state
  // in memory and not to the file.
  Preferences::SetInt("volume", 7);
  const auto fail = [] { throw std::runtime_error("the effect cannot be read"); };
  EXPECT_THROW(
      {
        const Preferences::Batch outer;
        Preferences::SetInt("coins", 0);
        {
          const Preferences::Batch inner;
          Preferences::SetString("gift", "taken");
        }
        try {
          const Preferences::Batch inner;
          // Undoing this inner batch must bring back the state at its own start, with coins at 0
          // and the gift taken, and not that at the start of the outer one.
          Preferences::DeleteAll();
          fail();
        } catch (const std::runtime_error&) {
        }
        // Only what the failed inner batch changed is back.
        EXPECT_EQ(Preferences::GetInt("coins", -1), 0);
        EXPECT_EQ(Preferences::GetString("gift"), "taken");
        EXPECT_EQ(Preferences::GetInt("level"), 1);
        fail();
      },
      std::runtime_error);
  EXPECT_EQ(Preferences::GetInt("coins"), 5);
  EXPECT_EQ(Preferences::Describe("gift"), std::nullopt);
  EXPECT_EQ(Saved("coins"), "5");
  EXPECT_EQ(Saved("gift"), "none");
  // A change made before the batch is still to be saved.
  Preferences::Save();
  EXPECT_EQ(Saved("volume"), "7");
  EXPECT_EQ(CoinsAfterRestart(), 5);
  // One message for the inner batch that failed and one for the outer; the inner batch that ended
  // normally logs none.
  EXPECT_EQ(Logged("they are undone"), 2);
}

TEST_F(PreferencesTest, BadValuesCostOnlyThemselves) {
  // Nested so deeply that a reader using recursion could exhaust the stack.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  WriteSave(R"({"deep": )" + deep + R"(, "coins": 5, "text": "5", "null": null, "flag": true,
                          "huge": 99999999999, "half": 0.5, "decimal": 123456789.0, "hugeDecimal": 1e12})");
  for (const char* key : {"deep", "text", "null", "flag", "half"})
    EXPECT_EQ(Preferences::GetInt(key, 7), 7) << key;
  EXPECT_EQ(Preferences::GetString("coins", "none"), "none");
  // Too large for an int, so it is held at the limit; the range of 1 to 6 below then brings it
  // down to 6, while a lower bound of 8 lifts 5 to 8.
  EXPECT_EQ(Preferences::GetInt("huge"), INT_MAX);
  EXPECT_EQ(Preferences::GetIntWithin("huge", 1, 1, 6), 6);
  EXPECT_EQ(Preferences::GetIntWithin("coins", 0, 8), 8);
  EXPECT_EQ(Preferences::GetFloat("coins"), 5);
  // A float would round this to 123456792, so it must not pass through one.
  EXPECT_EQ(Preferences::GetInt("decimal"), 123456789);
  EXPECT_EQ(Preferences::GetInt("hugeDecimal"), INT_MAX);
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndTheLastGoodOneUsed) {
  SaveCoins(1);
  // The second save turns the first into the last good file: prefs.json holds 2 and prefs.json.bak
  // holds 1.
  SaveCoins(2);
  int number = 0;
  // Even an empty object counts as damage. Each round falls back to 1, and saving 3 must move the
  // damaged file aside without letting it replace the backup, or the next round would not find 1
  // again.
  for (const std::string damage :
       {"{\"coins\": 2", "", "\x01\xfe rubbish", "[1, 2]", "{\"coins\": 1e999}", "{}"}) {
    WriteSave(damage);
    EXPECT_EQ(CoinsAfterRestart(), 1) << damage;
    EXPECT_EQ(CoinsAfterRestart(), 1) << "a start that saved nothing lost the last good file";
    SaveCoins(3);
    EXPECT_EQ(DataFolder::Read("prefs.json.unreadable-" + std::to_string(++number)), damage);
  }
  EXPECT_EQ(CoinsAfterRestart(), 3);
}

TEST_F(PreferencesTest, AFileThatALoadHadToRepairIsKeptBeforeTheRepairReachesTheDisk) {
  struct Case {
    const char* fault;
    const char* file;
    void (*play)();
  };
  // The fourth case never reads coins through a getter, so keeping the copy must not depend on
  // one.
  const Case cases[] = {
      {"a wrong type", R"({"coins": "lots", "level": 1})",
       [] { SaveCoins(Preferences::GetInt("coins") + 1); }},
      {"out of range", R"({"coins": -5, "level": 1})",
       [] { SaveCoins(Preferences::GetIntWithin("coins", 0, 0)); }},
      {"beyond the whole numbers", R"({"coins": 1e12, "level": 1})",
       [] { SaveCoins(Preferences::GetInt("coins")); }},
      {"narrowed as it was read", R"({"coins": 99999999999, "level": 1})", [] { SaveCoins(2); }},
      {"a text that the reader mends", R"({"coins": 1, "level": 1, "when": "soon"})",
       [] {
         Preferences::RepairString("when", "is no time", "0");
         Preferences::Save();
       }},
  };
  int number = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fault);
    // The backup differs in its level, so a final level of 1 shows that the repaired file was used
    // and not the backup.
    DataFolder::Write("prefs.json.bak", R"({"coins": 3, "level": 0})");
    WriteSave(test.file);
    test.play();
    // Two further saves push the faulty file out of both prefs.json and prefs.json.bak, leaving
    // the numbered copy as the only place that can still hold it.
    SaveCoins(4);
    SaveCoins(5);
    EXPECT_EQ(DataFolder::Read("prefs.json.unreadable-" + std::to_string(++number)), test.file);
    EXPECT_FALSE(DataFolder::Exists("prefs.json.unreadable-" + std::to_string(number + 1)));
    EXPECT_EQ(CoinsAfterRestart(), 5);
    EXPECT_EQ(Preferences::GetInt("level"), 1);
  }

  // One copy is enough for a load, however many values it repairs, and for the loads after it, whose saves
  // carry on a value that the game never replaced; a sound load needs none.
  WriteSave(R"({"coins": "lots", "level": "high"})");
  // The text reads as 0, so this saves 1 while the bad level stays in the file.
  SaveCoins(Preferences::GetInt("coins") + 1);
  EXPECT_EQ(Preferences::GetInt("level"), 0);
  SaveCoins(6);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("level"), 0);
  SaveCoins(7);
  WriteSave(R"({"coins": 1})");
  SaveCoins(Preferences::GetInt("coins") + 1);
  SaveCoins(3);
  EXPECT_EQ(DataFolder::Read("prefs.json.unreadable-" + std::to_string(++number)),
            R"({"coins": "lots", "level": "high"})");
  EXPECT_FALSE(DataFolder::Exists("prefs.json.unreadable-" + std::to_string(number + 1)));
}

TEST_F(PreferencesTest, WithNoGoodFileItStartsAfreshAndOverwritesNeither) {
  WriteSave("one");
  DataFolder::Write("prefs.json.bak", "two");
  EXPECT_EQ(CoinsAfterRestart(), -1);
  SaveCoins(1);
  // A second save, as one alone would replace only the current file and leave the backup untested.
  SaveCoins(2);
  EXPECT_EQ(DataFolder::Read("prefs.json.unreadable-1"), "one");
  EXPECT_EQ(DataFolder::Read("prefs.json.bak.unreadable-1"), "two");
}

TEST_F(PreferencesTest, AFailedSaveHarmsNothingAndIsTriedAgain) {
  SaveCoins(1);
  SaveCoins(2);
  const auto current = DataFolder::Read("prefs.json");
  const auto lastGood = DataFolder::Read("prefs.json.bak");

  {
    const FullDisk full(5);
    SaveCoins(3);
  }
  EXPECT_EQ(DataFolder::Read("prefs.json"), current);
  EXPECT_EQ(DataFolder::Read("prefs.json.bak"), lastGood);

  // Nothing is set anew: the 3 from the failed save must still count as unsaved.
  Preferences::Save();
  EXPECT_EQ(CoinsAfterRestart(), 3);
}

TEST_F(PreferencesTest, ASaveThatCanNotBeLookedAtIsNoSave) {
  SaveCoins(1);
  SaveCoins(2);
  {
    const FailingOpens twice(DataFolder::Path(), std::errc::io_error, 2);
    EXPECT_EQ(CoinsAfterRestart(), 2) << "a fault that passes in a moment was taken for no save";
  }
  SaveCoins(3);
  const auto current = DataFolder::Read("prefs.json");
  const auto lastGood = DataFolder::Read("prefs.json.bak");

  // One that lasts: play goes on without saving, and says so once.
  {
    // Without a count the fault lasts for the whole block. Taking it for an absent save would let
    // the next write replace the player's real one.
    const FailingOpens lasting(DataFolder::Path(), std::errc::io_error);
    EXPECT_EQ(CoinsAfterRestart(), -1);
    SaveCoins(4);
  }
  // Opening works again here, yet saving stays off until the next reload: 5 lives in memory only,
  // and even the loss of focus writes nothing.
  SaveCoins(5);
  Engine::SetFocus(false);
  EXPECT_EQ(Preferences::GetInt("coins"), 5);
  EXPECT_EQ(DataFolder::Read("prefs.json"), current);
  EXPECT_EQ(DataFolder::Read("prefs.json.bak"), lastGood);
  EXPECT_EQ(Logged("goes on without saving"), 1);
  EXPECT_EQ(CoinsAfterRestart(), 3);
}

TEST_F(PreferencesTest, WorksInMemoryWhenThereCanBeNoFolder) {
  // A device is no directory, so no folder can be made beneath it.
  DataFolder::Open("/dev/null/data");
  Preferences::Reload();
  DataFolder::Lock();
  SaveCoins(4);
  EXPECT_EQ(Preferences::GetInt("coins"), 4);
}

TEST_F(PreferencesTest, InAWindowASaveIsWrittenBetweenFramesAndPutInPlaceInOrder) {
  Preferences::WriteInFrames(true);
  SaveCoins(1);
  RunFrames();
  // The frame that began it shares its step with no texture upload, and so does the one that takes its
  // outcome.
  EXPECT_TRUE(FrameStep::taken());
  // Asked for while the first write is still under way, so it has to wait its turn.
  SaveCoins(2);
  // Workers put the file in place once a frame has found its bytes written.
  EXPECT_EQ(Saved("coins"), "none");
  BackgroundWrite::FinishAll();
  EXPECT_EQ(Saved("coins"), "1");
  RunFrames();
  EXPECT_TRUE(FrameStep::taken());

  RunFrames();
  BackgroundWrite::FinishAll();
  RunFrames();
  EXPECT_EQ(Saved("coins"), "2");
  // The backup holding 1 shows that the first save was fully in place before the second replaced
  // it.
  EXPECT_EQ(nlohmann::json::parse(*DataFolder::Read("prefs.json.bak"))["coins"], 1);
  RunFrames();
  // With no write left to begin or finish, the frame's costly step stays free.
  EXPECT_FALSE(FrameStep::taken());
}

TEST_F(PreferencesTest, TheEngineSavesWhenFocusIsLostAndAtQuit) {
  // At once, even where other saves wait for frames, and after the one on its way.
  Preferences::WriteInFrames(true);
  SaveCoins(0);
  RunFrames();
  Preferences::SetInt("coins", 1);
  // The write of 0 may still be unfinished; it must not land after this one and bring back the
  // older value.
  Engine::SetFocus(false);
  EXPECT_EQ(Saved("coins"), "1");
  Preferences::SetInt("coins", 2);
  Engine::Shutdown();
  EXPECT_EQ(Saved("coins"), "2");
}

TEST_F(PreferencesTest, ASecondProcessIsRefusedTheFolder) {
  const auto startAnother = [] {
    try {
      Engine::Start(Engine::Clock::Virtual);
    } catch (const std::runtime_error& error) {
      std::fputs(error.what(), stderr);
      // Leaves the child process at once, without running destructors or exit handlers on engine
      // state.
      std::_Exit(1);
    }
  };
  EXPECT_EXIT(startAnother(), testing::ExitedWithCode(1), "Another copy is already running");
}

}  // namespace
}  // namespace jv
