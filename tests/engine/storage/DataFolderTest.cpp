/*
 * Tests how the data folder is claimed, read and written when links, other copies of the game,
 * failing opens or a full disk get in the way. Most tests disturb the folder directly through the
 * file system, then save through Preferences or DataFolder, and compare the files left behind and
 * the number of matching log lines. Open, Lock and Preferences::Reload have to run in that order
 * when a test moves to another folder. Another copy is played by a second descriptor that holds a
 * lock on the folder.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <thread>

#include "engine/storage/BackgroundWrite.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/storage/FailingOpens.h"
#include "tests/support/BusyWorkers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"

namespace jv {
namespace {

namespace fs = std::filesystem;

// Holds what the tests share: short ways to save and count, a folder outside the data folder that
// must stay untouched, and the obstacles to put in a file's place.
class DataFolderTest : public EngineTest {
 protected:
  static fs::path In(const std::string& name) { return DataFolder::Path() / name; }

  static void Clear() {
    // Removes the entries but not the folder itself, as the lock is on that folder and would not
    // carry over to a new one of the same name.
    for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder::Path())) fs::remove_all(entry);
  }

  static void SaveCoins(int coins) {
    Preferences::SetInt("coins", coins);
    Preferences::Save();
  }

  // Counts the direct entries only; the empty braces are the end iterator.
  static std::ptrdiff_t Entries() { return std::distance(fs::directory_iterator(DataFolder::Path()), {}); }

  // Starts this copy on a folder of its own inside the test's, where the test's end saves harmlessly.
  void StartOn(const std::string& name) const {
    // The path must be set before the lock is taken on it, and the values are reloaded last so
    // that they come from the new folder.
    DataFolder::Open(home / name);
    DataFolder::Lock();
    Preferences::Reload();
  }

  // Another copy's claim on the folder under the path, as its start takes it.
  static Descriptor ClaimAsAnotherCopy() {
    // A lock of flock belongs to the open file description, so this one conflicts with the game's
    // own even within one process. It lasts as long as the returned descriptor stays open.
    Descriptor folder(AT_FDCWD, DataFolder::Path().c_str(), O_RDONLY | O_DIRECTORY);
    // LOCK_NB makes a lock that is already held fail the test at once instead of hanging it.
    EXPECT_EQ(flock(folder.value(), LOCK_EX | LOCK_NB), 0);
    return folder;
  }

  // Taken when the fixture is built, before StartOn can change what Path returns.
  const fs::path home = DataFolder::Path();

  TempFolder elsewhere;

  // Ways to put something that is no regular file under a name.
  struct Obstacle {
    const char* what;
    std::function<void(const fs::path&)> make;
    // What symlink_status must report for the obstacle once it has been moved, which shows that
    // the thing itself was kept and not a copy of its contents.
    fs::file_type type;
  };
  const std::vector<Obstacle> obstacles = {
      {"a folder",
       [](const fs::path& path) {
         fs::create_directory(path);
         // With a file inside, the folder can't be replaced by a plain rename or removed as an
         // empty one.
         std::ofstream(path / "inside") << "kept";
       },
       fs::file_type::directory},
      {"a FIFO", [](const fs::path& path) { mkfifo(path.c_str(), 0666); }, fs::file_type::fifo},
      {"a link", [this](const fs::path& path) { fs::create_symlink(elsewhere.path() / "theirs", path); },
       fs::file_type::symlink},
  };
};

TEST_F(DataFolderTest, NothingIsWrittenThroughALink) {
  struct Case {
    const char* link;
    const char* written;
    // The name under which the link must be found afterwards, or empty where the test looks for
    // none.
    const char* keptAs;
  };
  for (const Case& test :
       {Case{"prefs.json.new", "prefs.json", "prefs.json.new.unreadable-1"},
        Case{"prefs.json.bak", "prefs.json", "prefs.json.bak.unreadable-1"},
        Case{"prefs.json", "prefs.json", ""},
        Case{"ChannelProfile", "ChannelProfile/productInfo.json", "ChannelProfile.unreadable-1"},
        Case{"MoreGame", "MoreGame/a.mp4", "MoreGame.unreadable-1"}}) {
    SCOPED_TRACE(test.link);
    Clear();
    elsewhere.Write("theirs", "theirs");
    DataFolder::Write("prefs.json", "old");
    // A link that takes a folder's place leads to a folder, and one that takes a file's place
    // leads to a file, so that following it would succeed and do harm.
    const fs::path target =
        fs::path(test.written).has_parent_path() ? elsewhere.path() : elsewhere.path() / "theirs";
    // A symlink can't be made under a name that exists, and "prefs.json" was written just above.
    fs::remove(In(test.link));
    fs::create_symlink(target, In(test.link));

    const fs::path folder = fs::path(test.written).parent_path();
    if (!folder.empty()) {
      EXPECT_EQ(DataFolder::CreateFolder(folder), In(folder));
    }
    EXPECT_TRUE(DataFolder::Write(In(test.written), "ours", folder.empty() ? "prefs.json.bak" : ""));
    EXPECT_EQ(DataFolder::Read(test.written), "ours");
    EXPECT_EQ(elsewhere.Read("theirs"), "theirs");
    // Besides the unchanged contents, no new file may have come through the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), {}), 1);
    if (*test.keptAs) {
      EXPECT_EQ(fs::read_symlink(In(test.keptAs)), target);
    }
  }
}

TEST_F(DataFolderTest, OnlyARegularFileIsReadAndTheRestIsSetAside) {
  for (const Obstacle& obstacle : obstacles) {
    SCOPED_TRACE(obstacle.what);
    Clear();
    elsewhere.Write("theirs", R"({"coins": 9})");
    // The last good save has 1 coin and the file behind the link has 9, so reading 1 proves that
    // the link was not followed.
    DataFolder::Write("prefs.json.bak", R"({"coins": 1})");
    obstacle.make(In("prefs.json"));

    EXPECT_TRUE(DataFolder::Exists("prefs.json"));
    // For the FIFO this also proves that the read doesn't block, as a plain open for reading would
    // wait for a writer.
    EXPECT_EQ(DataFolder::Read("prefs.json"), std::nullopt);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("coins"), 1) << "going on from the last good save";
    // symlink_status looks at the link itself, where status would follow it.
    EXPECT_EQ(fs::symlink_status(In("prefs.json.unreadable-1")).type(), obstacle.type);
  }
}

TEST_F(DataFolderTest, WhateverStandsWhereADraftGoesIsSetAside) {
  for (const Obstacle& obstacle : obstacles) {
    SCOPED_TRACE(obstacle.what);
    Clear();
    obstacle.make(In("prefs.json.new"));
    EXPECT_TRUE(DataFolder::Write("prefs.json", "saved"));
    EXPECT_EQ(DataFolder::Read("prefs.json"), "saved");
    EXPECT_EQ(fs::symlink_status(In("prefs.json.new.unreadable-1")).type(), obstacle.type);
  }
  // A regular file is an ordinary leftover and is overwritten. The loop's last pass has left an
  // "unreadable-1", so a draft set aside now would be "unreadable-2".
  std::ofstream(In("prefs.json.new")) << "a draft that a crash left";
  EXPECT_TRUE(DataFolder::Write("prefs.json", "saved again"));
  EXPECT_FALSE(DataFolder::Exists("prefs.json.new") || DataFolder::Exists("prefs.json.new.unreadable-2"));
}

TEST_F(DataFolderTest, NoNameLeadsOutOfTheFolder) {
  elsewhere.Write("theirs", "theirs");
  // One name steps up at once, one is absolute, and one goes down first and then up past the
  // start.
  for (const fs::path& name :
       {fs::path("../theirs"), elsewhere.path() / "theirs", fs::path("MoreGame/../../theirs")}) {
    EXPECT_FALSE(DataFolder::Write(name, "ours")) << name;
    EXPECT_FALSE(DataFolder::Read(name)) << name;
  }
  EXPECT_EQ(elsewhere.Read("theirs"), "theirs");
}

TEST_F(DataFolderTest, AFolderRemovedWhileTheGameRunsIsMadeAndClaimedAgainAtTheNextSave) {
  Preferences::SetInt("coins", 1);
  Preferences::Save();
  // The lock stays on the removed folder, so the next save has to make a folder and also lock the
  // new one.
  fs::remove_all(DataFolder::Path());
  Preferences::SetInt("coins", 2);
  Preferences::Save();
  EXPECT_EQ(Logged("was gone, and is made again"), 1);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("coins"), 2);

  const Descriptor another(AT_FDCWD, DataFolder::Path().c_str(), O_RDONLY | O_DIRECTORY);
  // This lock has to fail, since the game should hold one on the folder that it made again.
  EXPECT_NE(flock(another.value(), LOCK_EX | LOCK_NB), 0) << "a second copy could start on it";
}

TEST_F(DataFolderTest, ACopyWhoseFolderWasMadeAgainByAnotherSavesNothingMoreThereAndSaysSoOnce) {
  int number = 0;
  for (const bool stillRuns : {true, false}) {
    SCOPED_TRACE(stillRuns ? "the other copy runs" : "the other copy has quit");
    // Each pass has a folder of its own, "1" and then "2", so the second starts with a good claim.
    StartOn(std::to_string(++number));
    SaveCoins(1);
    fs::remove_all(DataFolder::Path());
    fs::create_directory(DataFolder::Path());
    std::ofstream(In("prefs.json")) << R"({"coins": 7})";
    Descriptor another = ClaimAsAnotherCopy();
    // Assigning an empty descriptor closes the old one and frees its lock. The folder is still not
    // the one that this copy claimed, so the saves must be refused all the same.
    if (!stillRuns) another = Descriptor();

    for (int coins = 2; coins <= 4; ++coins) SaveCoins(coins);
    EXPECT_FALSE(DataFolder::Write("MoreGame/video.mp4", "video"));
    EXPECT_FALSE(DataFolder::SetAside("prefs.json"));
    EXPECT_EQ(DataFolder::Read("prefs.json"), R"({"coins": 7})");
    EXPECT_EQ(Entries(), 1);
    // Three saves and two other changes are refused in each pass, yet each pass adds a single
    // line, so the count equals the number of the pass.
    EXPECT_EQ(Logged("does not hold the data folder"), number);
  }
  EXPECT_EQ(Logged("Could not"), 0);
}

TEST_F(DataFolderTest, ABackgroundWriteTakesItsNameOnlyWhenWholeAndOnlyInAFolderStillOurs) {
  const std::string bytes(1 << 20, 'v');
  const auto isWhole = [&](const fs::path& name) { return DataFolder::Read(name) == bytes; };
  const auto waitUntilWhole = [&](const fs::path& name) {
    // The deadline keeps a write that never finishes from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!isWhole(name) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return isWhole(name);
  };
  int number = 0;
  for (const char* meanwhile : {"nothing", "another copy made the folder again", "its owner went"}) {
    SCOPED_TRACE(meanwhile);
    StartOn(std::to_string(++number));
    DataFolder::Write("MoreGame/video.mp4", "old");
    std::optional<BackgroundWrite> write;
    Descriptor another;
    {
      // The workers are kept occupied in this block, so the write can't finish early and the old
      // bytes are sure to be read.
      const BusyWorkers busy;
      write.emplace("MoreGame/video.mp4", bytes);
      EXPECT_FALSE(write->isDone());
      EXPECT_EQ(DataFolder::Read("MoreGame/video.mp4"), "old");
      // Compared as a string_view, because == on two char pointers would compare addresses.
      if (meanwhile == std::string_view("another copy made the folder again")) {
        fs::remove_all(DataFolder::Path());
        fs::create_directory(DataFolder::Path());
        // The write has started already, so its claim has to be checked again before anything
        // takes the name.
        another = ClaimAsAnotherCopy();
      }
      if (meanwhile == std::string_view("its owner went")) write.reset();
    }
    if (!write) {
      // The worker finishes the draft, which takes the name only once a frame of its owner has found it
      // whole.
      EXPECT_TRUE(waitUntilWhole("MoreGame/video.mp4.new"));
      EXPECT_EQ(DataFolder::Read("MoreGame/video.mp4"), "old");
      continue;
    }
    if (!another.isOpen()) {
      // The frame that finds it whole leaves the renames and the folder's sync to a worker.
      ASSERT_TRUE(waitUntilWhole("MoreGame/video.mp4.new"));
      const BusyWorkers busy;
      EXPECT_FALSE(write->isDone());
      EXPECT_EQ(DataFolder::Read("MoreGame/video.mp4"), "old");
    }
    BackgroundWrite::FinishAll();
    ASSERT_TRUE(write->isDone());
    if (another.isOpen()) {
      EXPECT_FALSE(write->succeeded());
      // The other copy's folder must stay empty, without even a draft or a MoreGame folder.
      EXPECT_EQ(Entries(), 0);
    } else {
      EXPECT_TRUE(write->succeeded());
      EXPECT_TRUE(isWhole("MoreGame/video.mp4"));
      EXPECT_EQ(std::distance(fs::directory_iterator(In("MoreGame")), {}), 1) << "a draft is left";
    }
  }
  EXPECT_EQ(Logged("does not hold the data folder"), 1);
}

TEST_F(DataFolderTest, AFolderThatCanNotBeOpenedForItsLockIsClaimedAtTheFirstChangeAndNotTakenForAnothers) {
  for (const bool anotherCameFirst : {false, true}) {
    SCOPED_TRACE(anotherCameFirst ? "another copy started meanwhile" : "no other copy");
    const fs::path folder = home / (anotherCameFirst ? "second" : "first");
    fs::create_directory(folder);
    {
      // A count of 1 fails only the first open of the folder, the one for the lock, and later
      // opens go through.
      const FailingOpens failing(folder, std::errc::io_error, 1);
      EXPECT_NO_THROW(StartOn(folder.filename()));
    }
    Descriptor another;
    // The other copy locks the folder before the first save tries to, so that save must give way.
    if (anotherCameFirst) another = ClaimAsAnotherCopy();
    SaveCoins(1);
    if (anotherCameFirst) {
      EXPECT_FALSE(DataFolder::Exists("prefs.json"));
    } else {
      Preferences::Reload();
      EXPECT_EQ(Preferences::GetInt("coins"), 1);
      const Descriptor late(AT_FDCWD, DataFolder::Path().c_str(), O_RDONLY | O_DIRECTORY);
      EXPECT_NE(flock(late.value(), LOCK_EX | LOCK_NB), 0) << "a second copy could start on it";
    }
  }
  EXPECT_EQ(Logged("can't be opened to claim it (Input/output error)"), 2);
  // Only the pass with another copy may report this; a failed open alone is no sign of another
  // owner.
  EXPECT_EQ(Logged("does not hold the data folder"), 1);
}

TEST_F(DataFolderTest, ASaveThatCameWhileTheGameRanIsSetAsideAndNeverReplaced) {
  // Writing beside the path and renaming gives the name a new file, as a restore or a mount would,
  // while the last case below changes the same file in place.
  const auto putNew = [](const fs::path& path, const std::string& bytes) {
    std::ofstream(fs::path(path) += ".theirs") << bytes;
    fs::rename(fs::path(path) += ".theirs", path);
  };
  struct Case {
    const char* what;
    bool hadSave;
    bool lastGoodToo;
    std::function<void(const fs::path&, const std::string&)> put;
  };
  for (const Case& test : {
           Case{"a drive mounted over an empty folder", false, true, putNew},
           Case{"a backup restored over the save", true, true, putNew},
           Case{"the save written again in place", true, false,
                [](const fs::path&path, const std::string&bytes) { std::ofstream(path) << bytes; }},
       }) {
    SCOPED_TRACE(test.what);
    Clear();
    if (test.hadSave) SaveCoins(1);
    Preferences::Reload();
    Preferences::GetInt("coins");
    const std::string theirs = R"({"coins": 5000, "Build03": 4})";
    const std::string theirLastGood = R"({"coins": 4000, "Build03": 4})";
    test.put(In("prefs.json"), theirs);
    if (test.lastGoodToo) test.put(In("prefs.json.bak"), theirLastGood);

    SaveCoins(2);
    // The first save sets the strange file aside. The second must recognise the first as its own
    // and set nothing more aside.
    SaveCoins(3);
    EXPECT_EQ(DataFolder::Read("prefs.json.unreadable-1"), theirs);
    EXPECT_EQ(DataFolder::Read("prefs.json.bak.unreadable-1"),
              test.lastGoodToo ? std::optional(theirLastGood) : std::nullopt);
    EXPECT_EQ(Saved("coins"), "3");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
  }
  // One line for each file set aside: two in each of the first two cases, where the last good save
  // is replaced too, and one in the third.
  EXPECT_EQ(Logged("is no save that this run read or wrote"), 5);
}

TEST_F(DataFolderTest, AFailingWriteIsLoggedWhenItStartsAndWhenItStops) {
  const auto save = [](int coins) {
    Preferences::SetInt("coins", coins);
    Preferences::Save();
  };
  {
    const FullDisk full(5);
    // Ten failures in a row give one line, and the next success tells how many there were.
    for (int coins = 1; coins <= 10; ++coins) save(coins);
  }
  EXPECT_EQ(Logged("Could not write"), 1);
  save(11);
  EXPECT_EQ(Logged("again, after 10 failed attempts"), 1);
  {
    const FullDisk full(5);
    save(12);
  }
  EXPECT_EQ(Logged("Could not write"), 2);
  // Nothing is set anew here, so this passes only if the failed save left the value 12 waiting to
  // be written.
  Preferences::Save();
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("coins"), 12);
}

}  // namespace
}  // namespace jv
