#include <gmock/gmock.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/net/promotion/MoreGameGroup.h"
#include "tests/framework/net/MoreGameTest.h"
#include "tests/support/FullDisk.h"

namespace jv {
namespace {

using testing::ElementsAre;
using Verdict = MoreGameAnswer::Verdict;

bool NoVideoIsCached() { return std::filesystem::is_empty(DataFolder::Path() / "MoreGame"); }

TEST_F(MoreGameTest, TheFirstLaunchSaysSoAndTheNextKeepsItsUserAndItsVideo) {
  MoreGameManager& manager = StartAndSettle();
  manager.Setup("another", "none");
  EXPECT_TRUE(manager.IsReady("home"));
  EXPECT_FALSE(manager.IsReady("elsewhere"));
  EXPECT_EQ(DataFolder::Read(kVideoFile), "the video");
  EXPECT_EQ(server.Received().at(0).headers.at("Content-Type"), "application/json");

  const Json launch = LastSent("appLaunch");
  Json info = launch.at("info");
  EXPECT_EQ(launch.at("firstGame"), true);
  EXPECT_EQ(LastSent("adList"), (Json{{"site", "home"}, {"info", info}}));
  EXPECT_THAT(Saved("mg_UserId"), testing::MatchesRegex("63908301600000-[0-9]+"));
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
  EXPECT_THAT(SecondsOfRequests("appLaunch", 7), ElementsAre(0, 2, 6));

  Serve("appLaunch", {.body = Json{{"code", 4}, {"msg", std::string("bad key ") + kApiKey}}.dump()});
  EXPECT_THAT(SecondsOfRequests("appLaunch", 30), ElementsAre(7));
  EXPECT_EQ(Logged("moregame 拉取失败:bad key"), 1);
  EXPECT_EQ(Logged(kApiKey), 0);

  Serve("appLaunch", {.body = R"({"code": 0, "data": "home"})"});
  manager.OnLaunch();
  EXPECT_THAT(SecondsOfRequests("", 30), ElementsAre(0));
  EXPECT_TRUE(manager.firstGame());
}

TEST_F(MoreGameTest, ASiteNamedTwiceIsOneSiteAndSitesShareADownload) {
  Serve("appLaunch", {.body = R"({"code": 0, "data": ["shop", "home", "shop"]})"});
  const MoreGameManager& manager = StartAndSettle();
  EXPECT_EQ(server.Count("adList"), 2);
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
  EXPECT_THAT(SecondsOfRequests("adList", 12), ElementsAre(3, 11));
  Serve("adList", {.body = Promotion(R"({"material": {"videoHash": "../escaped"}})")});
  EXPECT_THAT(SecondsOfRequests("adList", 60), ElementsAre(15));
  EXPECT_FALSE(manager.IsReady());
  EXPECT_EQ(server.Count("/video"), 0);
}

TEST_F(MoreGameTest, ASiteIsReadyOnlyOnceItsWholeVideoIsOnDisk) {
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
    const FullDisk full(4);
    EXPECT_THAT(SecondsOfRequests("/video", 8), ElementsAre(7));
  }
  EXPECT_TRUE(NoVideoIsCached()) << "the disk was full";
  EXPECT_FALSE(manager.IsReady());

  EXPECT_THAT(SecondsOfRequests("/video", 60), ElementsAre(15));
  EXPECT_TRUE(manager.IsReady());
  EXPECT_EQ(DataFolder::Read(kVideoFile), "the video");
  EXPECT_EQ(server.Count("adList"), 1);
}

TEST_F(MoreGameTest, ALocalFileIsNoVideo) {
  const std::string url = "file://" + (DataFolder::Path() / "prefs.json").string();
  Serve("adList", {.body = Promotion(Json{{"material", {{"videoUrl", url}}}}.dump())});
  EXPECT_FALSE(StartAndSettle().IsReady());
  EXPECT_TRUE(NoVideoIsCached());
}

TEST_F(MoreGameTest, AnswersAreJudgedFieldByField) {
  const auto withHash = [this](const std::string& hash) {
    return Promotion(Json{{"material", {{"videoHash", hash}}}}.dump());
  };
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
  EXPECT_EQ(ParseAdListAnswer(Promotion(R"({"frequencyDuration": 0})")).frequencyDuration, 1);
}

}  // namespace
}  // namespace jv
