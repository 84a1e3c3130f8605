/*
 * Runs the promotion manager against a local server, from launch through each site's promotion to
 * the video on disk. The tests script the answers, let time pass and then look at request times,
 * the cache folder, saved preferences and the log. They cover retries, shared and queued
 * downloads, the disk budget, limits on sites and open requests, and the parsing of answers. A
 * site becomes ready only after its promotion was accepted and its whole video stored.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <fstream>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/net/promotion/MoreGameCache.h"
#include "framework/net/promotion/MoreGameGroup.h"
#include "tests/framework/net/MoreGameTest.h"
#include "tests/support/BusyWorkers.h"
#include "tests/support/FullDisk.h"

namespace jv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Verdict = MoreGameAnswer::Verdict;

// is_empty throws when the folder does not exist, so this also requires that the cache folder was
// created.
bool NoVideoIsCached() { return fs::is_empty(DataFolder::Path() / "MoreGame"); }

std::vector<std::string> CachedVideos() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder::Path() / "MoreGame")) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// A file of the cache that claims its size without taking the disk, written an hour ago.
void Cache(const std::string& name, std::size_t bytes) {
  const fs::path file = DataFolder::CreateFolder("MoreGame") / name;
  std::ofstream(file).put('v');
  fs::resize_file(file, bytes);
  fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST_F(MoreGameTest, TheFirstLaunchSaysSoAndTheNextKeepsItsUserAndItsVideo) {
  MoreGameManager& manager = StartAndSettle();
  // After this second Setup home stays ready, and the launch request examined below still carries
  // kApiKey.
  manager.Setup("another", "none");
  EXPECT_TRUE(manager.IsReady("home"));
  EXPECT_FALSE(manager.IsReady("elsewhere"));
  EXPECT_EQ(DataFolder::Read(kVideoFile), "the video");
  EXPECT_EQ(server.Received().at(0).headers.at("Content-Type"), "application/json");

  const Json launch = LastSent("appLaunch");
  // A copy, because some of its values are overwritten below while launch must stay intact for the
  // comparison after the restart.
  Json info = launch.at("info");
  EXPECT_EQ(launch.at("firstGame"), true);
  EXPECT_EQ(LastSent("adList"), (Json{{"site", "home"}, {"info", info}}));
  EXPECT_THAT(Saved("mg_UserId"), testing::MatchesRegex("63908301600000-[0-9]+"));
  // These values differ between machines, so they are blanked before the whole object is compared.
  // at() throws on a missing key, so their presence is still checked.
  for (const char* key : {"advertisingId", "osVersion", "model", "wifi"}) info.at(key) = "any";
  EXPECT_EQ(info, (Json{{"advertisingId", "any"},
                        {"os", "Android OS"},
                        {"osVersion", "any"},
                        {"apiKey", kApiKey},
                        {"bundleId", Settings::Get().applicationId},
                        {"appVersion", Settings::Get().version + "|3.0.4"},
                        {"channel", "android_googleplay"},
                        {"language", "English"},
                        {"model", "any"},
                        {"userId", Saved("mg_UserId")},
                        {"wifi", "any"}}));

  // Stands in for a restart: the objects are gone and the preferences are read from disk again.
  // The same info must then be sent, with firstGame now false, and the cached video must spare a
  // second download.
  World::Clear();
  Preferences::Reload();
  EXPECT_TRUE(StartAndSettle().IsReady());
  EXPECT_EQ(LastSent("appLaunch"), (Json{{"firstGame", false}, {"info", launch.at("info")}}));
  EXPECT_EQ(server.Count("appLaunch"), 2);
  EXPECT_EQ(server.Count("/video"), 1);
}

TEST_F(MoreGameTest, ALaunchIsRetriedAfterAnErrorButNotAfterARefusalOrRubbish) {
  Serve("appLaunch", {.status = 503});
  MoreGameManager& manager = Start();
  // The wait doubles after each failure, which puts the attempts at 0, 2, 6 and 14 seconds. Times
  // count from the start of each call, so after this window of 7 the attempt at 14 shows up as 7
  // in the next.
  EXPECT_THAT(SecondsOfRequests("appLaunch", 7), ElementsAre(0, 2, 6));

  Serve("appLaunch", {.body = Json{{"code", 4}, {"msg", std::string("bad key ") + kApiKey}}.dump()});
  // Another retry would be due at 30 seconds, which is 23 in this window, so its absence shows
  // that the refusal ended the retries.
  EXPECT_THAT(SecondsOfRequests("appLaunch", 30), ElementsAre(7));
  EXPECT_EQ(Logged("moregame 拉取失败:bad key"), 1);
  // The server's message quotes the key back; the log keeps the message but leaves the key out.
  EXPECT_EQ(Logged(kApiKey), 0);

  Serve("appLaunch", {.body = R"({"code": 0, "data": "home"})"});
  manager.OnLaunch();
  EXPECT_THAT(SecondsOfRequests("", 30), ElementsAre(0));
  // No launch has been accepted yet, so the next one must still report the first game.
  EXPECT_TRUE(manager.firstGame());
}

TEST_F(MoreGameTest, ASiteNamedTwiceIsOneSiteAndSitesShareADownload) {
  Serve("appLaunch", {.body = R"({"code": 0, "data": ["shop", "home", "shop"]})"});
  const MoreGameManager& manager = StartAndSettle();
  EXPECT_EQ(server.Count("adList"), 2);
  // Both promotions carry the same videoHash, so one file serves both sites.
  EXPECT_EQ(server.Count("/video"), 1);
  EXPECT_TRUE(manager.IsReady("home"));
  ASSERT_TRUE(manager.IsReady());
  EXPECT_EQ(manager.GetValidMoreGame("")->siteName(), "shop");
}

TEST_F(MoreGameTest, AFetchIsRetriedAfterAnErrorOrARefusalButNotAfterRubbish) {
  Serve("adList", {.status = 500});
  const MoreGameManager& manager = Start();
  EXPECT_THAT(SecondsOfRequests("adList", 3), ElementsAre(0, 2));
  Serve("adList", {.body = R"({"code": 1})"});
  // These are the attempts at 6 and 14 seconds, seen from second 3. Unlike a launch, a refused
  // fetch is tried again.
  EXPECT_THAT(SecondsOfRequests("adList", 12), ElementsAre(3, 11));
  // The hash becomes the file name in the cache, so one that contains a path makes the whole
  // answer malformed.
  Serve("adList", {.body = Promotion(R"({"material": {"videoHash": "../escaped"}})")});
  EXPECT_THAT(SecondsOfRequests("adList", 60), ElementsAre(15));
  EXPECT_FALSE(manager.IsReady());
  EXPECT_EQ(server.Count("/video"), 0);
}

TEST_F(MoreGameTest, ASiteIsReadyOnlyOnceItsWholeVideoIsOnDisk) {
  // A body cut short, an empty one and a partial one with status 206 must each count as a failed
  // download. The attempts follow the same doubling waits, at 0, 2, 6, 14 and 30 seconds.
  server.On("/video", {.body = "the video", .mishap = Mishap::CutShort});
  const MoreGameManager& manager = Start();
  EXPECT_THAT(SecondsOfRequests("/video", 1), ElementsAre(0));
  server.On("/video", {.body = ""});
  EXPECT_THAT(SecondsOfRequests("/video", 2), ElementsAre(1));
  server.On("/video", {.body = "the", .status = 206});
  EXPECT_THAT(SecondsOfRequests("/video", 4), ElementsAre(3));
  EXPECT_TRUE(NoVideoIsCached());

  server.On("/video", {.body = "the video"});
  {
    // The block ends the shortage before the attempt at 30 seconds, which then succeeds.
    const FullDisk full(4);
    EXPECT_THAT(SecondsOfRequests("/video", 8), ElementsAre(7));
  }
  EXPECT_TRUE(NoVideoIsCached()) << "the disk was full";
  EXPECT_FALSE(manager.IsReady());

  EXPECT_THAT(SecondsOfRequests("/video", 60), ElementsAre(15));
  EXPECT_TRUE(manager.IsReady());
  EXPECT_EQ(DataFolder::Read(kVideoFile), "the video");
  // Only the download was repeated; the promotion was fetched once.
  EXPECT_EQ(server.Count("adList"), 1);
}

TEST_F(MoreGameTest, NoFrameWaitsForTheVideoToReachTheDisk) {
  const std::string video(1 << 20, 'v');
  server.On("/video", {.body = video});
  const MoreGameManager& manager = Start();
  {
    // Keeps the workers occupied while the answer arrives. Were the file written by a frame
    // instead, it would appear during the 200 ms below.
    const BusyWorkers busy;
    RunUntil([this] { return server.Count("/video") == 1; });
    RunInRealTime(200ms);
    EXPECT_FALSE(manager.IsReady());
    EXPECT_FALSE(DataFolder::Exists(kVideoFile)) << "a frame wrote the video";
  }
  RunUntil([&] { return manager.IsReady(); });
  EXPECT_EQ(DataFolder::Read(kVideoFile), video);
  // The finished file is the only one, so nothing temporary is left beside it.
  EXPECT_THAT(CachedVideos(), ElementsAre("a-B_9.mp4"));
}

TEST_F(MoreGameTest, ThousandsOfSilentSitesTakeNoFileHandleThatASaveNeeds) {
  // The usual limit of open files, scaled down with the sites.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = 128;
  setrlimit(RLIMIT_NOFILE, &files);
  // site0 is listed here and again by the loop, which makes 2001 entries but 2000 different sites.
  // With 16 kept, the log must speak of 1984 more.
  Json sites = {"site0"};
  for (int site = 0; site < 2000; ++site) sites.push_back(fmt::format("site{}", site));
  Serve("appLaunch", {.body = Json{{"code", 0}, {"data", sites}}.dump()});
  Serve("adList", {.mishap = Mishap::Stall});
  // What an earlier run left, over the budget.
  Cache("old.mp4", MoreGameCache::kMostBytes + 1);
  const MoreGameManager& manager = Start();
  // Waits for the limit to be reached and then a little longer, because only the extra time can
  // show that no further request goes out.
  RunUntil([this] { return server.Count("adList") >= WebRequest::kMostSentAtOnce; });
  RunInRealTime(200ms);
  EXPECT_EQ(server.Count("adList"), WebRequest::kMostSentAtOnce);
  EXPECT_EQ(manager.node().GetComponents<MoreGameGroup>().size(), MoreGameManager::kMostSites);
  EXPECT_EQ(Logged("names 1984 sites more than the 16 that are kept"), 1);
  // The old file was one byte over the budget, and it goes although no site has received its
  // promotion.
  EXPECT_TRUE(NoVideoIsCached());

  // Saving opens a file, which would fail if the stalled requests had used up the 128 handles.
  Preferences::SetInt("spins", 9);
  Preferences::Save();
  EXPECT_EQ(Saved("spins"), "9");
  EXPECT_EQ(Logged("Too many open files"), 0);
}

TEST_F(MoreGameTest, SitesDownloadOneVideoAtATimeAndOnlyWhatTheBudgetHasRoomFor) {
  // Gives each site a video of its own: site a gets the hash "va" and the path /video/a.
  server.OnRequest("/api/sdk/v3/adList", [this](const LoopbackServer::Request& request) {
    const std::string site = Json::parse(request.body).at("site");
    const Json material = {{"videoHash", "v" + site}, {"videoUrl", server.url() + "/video/" + site}};
    return LoopbackServer::Reply{.body = Promotion(Json{{"material", material}}.dump())};
  });
  server.On("/video/a", {.body = "8 bytes.", .mishap = Mishap::Stall});
  server.On("/video/c", {.body = "and 14 bytes.", .mishap = Mishap::Stall});
  // b's video is there already, and leaves 12 bytes of room.
  Cache("vb.mp4", MoreGameCache::kMostBytes - 12);
  // b launches alone first, so its large file is already in use when a and c look for room.
  Serve("appLaunch", {.body = R"({"code": 0, "data": ["b"]})"});
  MoreGameManager& manager = StartAndSettle();
  ASSERT_TRUE(manager.IsReady("b"));

  Serve("appLaunch", {.body = R"({"code": 0, "data": ["a", "b", "c"]})"});
  manager.OnLaunch();
  const std::vector<MoreGameGroup*> sites = manager.node().GetComponents<MoreGameGroup>();
  // Both downloads could start once every site has its material. Waiting for that makes the count
  // of 1 below show that they take turns.
  RunUntil([&] { return std::ranges::all_of(sites, [](auto* site) { return site->material.has_value(); }); });
  RunInRealTime(200ms);
  EXPECT_EQ(server.Count("/video/a") + server.Count("/video/c"), 1);

  server.Release();
  RunOnline(1);
  EXPECT_TRUE(manager.IsReady("a"));
  EXPECT_TRUE(manager.IsReady("b"));
  // a's 8 bytes fit into the room of 12, while c's video is too long for it, whichever of the two
  // is tried first.
  EXPECT_FALSE(manager.IsReady("c"));
  EXPECT_EQ(server.Count("/video/b"), 0);
  EXPECT_EQ(DataFolder::Read("MoreGame/va.mp4"), "8 bytes.");
  EXPECT_THAT(CachedVideos(), UnorderedElementsAre("va.mp4", "vb.mp4"));
}

TEST_F(MoreGameTest, AVideoThatNoSiteNamesGoesOnceEverySiteKnowsItsPromotion) {
  Serve("appLaunch", {.body = R"({"code": 0, "data": ["home", "late"]})"});
  const std::string promotion = Promotion();
  server.OnRequest("/api/sdk/v3/adList", [&](const LoopbackServer::Request& request) {
    // Both sites get the same promotion, but the late one's is held back until Release.
    const bool late = Json::parse(request.body).at("site") == "late";
    return LoopbackServer::Reply{.body = promotion, .mishap = late ? Mishap::Stall : Mishap::None};
  });
  Cache("old.mp4", 1);
  const MoreGameManager& manager = Start();
  RunUntil([&] { return manager.IsReady("home"); });
  RunInRealTime(200ms);
  // The late site may still name it.
  EXPECT_THAT(CachedVideos(), UnorderedElementsAre("a-B_9.mp4", "old.mp4"));

  server.Release();
  RunUntil([&] { return manager.IsReady("late"); });
  // With both promotions known, no site names old.mp4 and it goes. The late site uses the file
  // that home already fetched.
  EXPECT_THAT(CachedVideos(), UnorderedElementsAre("a-B_9.mp4"));
  EXPECT_EQ(server.Count("/video"), 1);
}

TEST_F(MoreGameTest, ALocalFileIsNoVideo) {
  // The address points into the app's own data folder, and the file scheme alone must keep it from
  // being taken as a video.
  const std::string url = "file://" + (DataFolder::Path() / "prefs.json").string();
  Serve("adList", {.body = Promotion(Json{{"material", {{"videoUrl", url}}}}.dump())});
  EXPECT_FALSE(StartAndSettle().IsReady());
  EXPECT_TRUE(NoVideoIsCached());
}

TEST_F(MoreGameTest, AnswersAreJudgedFieldByField) {
  const auto withHash = [this](const std::string& hash) {
    return Promotion(Json{{"material", {{"videoHash", hash}}}}.dump());
  };
  // A code other than 0, or data that is absent or null, is a refusal; a missing code or a bad
  // field is malformed. Null in a merge patch removes the key, so the title case tests a missing
  // title. The limit 2147483648 is one more than a 32-bit int holds, and the explicit length 3
  // keeps the zero byte inside the hash.
  const std::pair<std::string, Verdict> cases[] = {
      {withHash(std::string(128, 'a')), Verdict::Accepted},
      {withHash(std::string(129, 'a')), Verdict::Malformed},
      {withHash(""), Verdict::Malformed},
      {withHash("a/b"), Verdict::Malformed},
      {withHash("a.b"), Verdict::Malformed},
      {withHash(std::string("a\0b", 3)), Verdict::Malformed},
      {Promotion(R"({"material": {"title": null}})"), Verdict::Malformed},
      {Promotion(R"({"material": 3})"), Verdict::Malformed},
      {Promotion(R"({"siteId": "soon"})"), Verdict::Malformed},
      {Promotion(R"({"frequencyLimit": 2147483648})"), Verdict::Malformed},
      {R"({"data": {}})", Verdict::Malformed},
      {"<html>", Verdict::Malformed},
      {R"({"code": 0})", Verdict::Refused},
      {R"({"code": 0, "data": null})", Verdict::Refused},
      {R"({"code": -1, "data": {}})", Verdict::Refused},
  };
  for (const auto& [text, verdict] : cases) EXPECT_EQ(ParseAdListAnswer(text).verdict, verdict) << text;
  // A duration of 0 is raised to 1, so a frequency window always has some length.
  EXPECT_EQ(ParseAdListAnswer(Promotion(R"({"frequencyDuration": 0})")).frequencyDuration, 1);
}

}  // namespace
}  // namespace jv
