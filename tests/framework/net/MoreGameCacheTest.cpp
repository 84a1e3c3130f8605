/*
 * Checks which files the video cache deletes and how much room it reports, using real folders
 * filled with sparse files of a given size and age. Each Case lists a folder, the names still in
 * use, the function to run, the room expected from it and the files that must remain. One loop
 * builds and checks them all.
 */
#include "framework/net/promotion/MoreGameCache.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

#include "engine/storage/DataFolder.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

namespace fs = std::filesystem;
using namespace MoreGameCache;
using testing::UnorderedElementsAreArray;

constexpr std::size_t kMiB = 1 << 20;

// A file that claims its size without taking the disk, written so many hours ago.
struct Video {
  std::string name;
  std::size_t bytes;
  int hoursAgo;
};

struct Case {
  const char* what;
  std::vector<Video> folder;
  std::set<std::string> named;
  // Takes the folder and the names in use. Functions that report no room are wrapped to return 0,
  // so that one check fits them all.
  std::function<std::size_t(const fs::path&, const std::set<std::string>&)> act;
  std::size_t room;
  std::vector<std::string> left;
};

std::size_t MakeRoomFor(const fs::path& folder, const std::set<std::string>& named) {
  // "new.mp4" stands for the video about to be written, whose own earlier file must not count
  // against it.
  return MakeRoom(folder, named, "new.mp4");
}

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

using MoreGameCacheTest = EngineTest;

TEST_F(MoreGameCacheTest, StaleVideosGiveWayFirstAndAllTakeNoMoreThanTheBudget) {
  const auto trim = [](const fs::path& folder, const std::set<std::string>&) {
    Trim(folder);
    return std::size_t{0};
  };
  const auto deleteStale = [](const fs::path& folder, const std::set<std::string>& named) {
    DeleteStale(folder, named);
    return std::size_t{0};
  };
  // In the second case cur.mp4 is the oldest but is named, so older.mp4 goes first, and its 30 MiB
  // are enough. In the third the named file takes all but 5 bytes, so deleting the stale 3 leaves
  // a room of 5.
  const Case cases[] = {
      {"room to spare keeps even the stale",
       {{"stale.mp4", 1 * kMiB, 2}, {"cur.mp4", 2 * kMiB, 1}},
       {"cur.mp4"},
       MakeRoomFor,
       kLargestVideo,
       {"stale.mp4", "cur.mp4"}},
      {"the stale give way, oldest first, until a whole video fits",
       {{"old.mp4", 30 * kMiB, 3}, {"older.mp4", 30 * kMiB, 4}, {"cur.mp4", 30 * kMiB, 5}},
       {"cur.mp4"},
       MakeRoomFor,
       kLargestVideo,
       {"old.mp4", "cur.mp4"}},
      {"named videos never give way",
       {{"cur.mp4", kMostBytes - 5, 1}, {"stale.mp4", 3, 2}},
       {"cur.mp4"},
       MakeRoomFor,
       5,
       {"cur.mp4"}},
      {"a full budget leaves no room",
       {{"a.mp4", kMostBytes / 2, 1}, {"b.mp4", kMostBytes / 2, 1}},
       {"a.mp4", "b.mp4"},
       MakeRoomFor,
       0,
       {"a.mp4", "b.mp4"}},
      {"the video's own old file is no other",
       {{"new.mp4", kMostBytes, 1}},
       {"new.mp4"},
       MakeRoomFor,
       kLargestVideo,
       {"new.mp4"}},
      {"a folder over the budget loses its oldest",
       {{"x.mp4", 100 * kMiB, 3}, {"y.mp4", 50 * kMiB, 2}, {"z.mp4", 50 * kMiB, 1}},
       {},
       trim,
       0,
       {"y.mp4", "z.mp4"}},
      {"once every site is known, what none names goes",
       {{"cur.mp4", 1, 1}, {"gone.mp4", 1, 1}, {"gone.mp4.unreadable-1", 1, 1}},
       {"cur.mp4"},
       deleteStale,
       0,
       {"cur.mp4"}},
  };
  for (const Case& test : cases) {
    // Each case has a folder of its own, named after its text, so no file of one case counts in
    // another.
    const fs::path folder = DataFolder::CreateFolder(test.what);
    for (const Video& video : test.folder) {
      std::ofstream(folder / video.name).put('v');
      fs::resize_file(folder / video.name, video.bytes);
      // The time is set last because writing and resizing both move it to now, which would lose
      // the order of age.
      fs::last_write_time(folder / video.name,
                          fs::file_time_type::clock::now() - std::chrono::hours(video.hoursAgo));
    }
    EXPECT_EQ(test.act(folder, test.named), test.room) << test.what;
    EXPECT_THAT(NamesIn(folder), UnorderedElementsAreArray(test.left)) << test.what;
  }
}

}  // namespace
}  // namespace jv
