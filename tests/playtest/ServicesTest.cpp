/*
 * Plays the game with its web services unreachable, silent or answering, and checks that play goes
 * on and that a purchase switch is obeyed. ServicesAt writes a settings file that points every
 * service at one address: a closed port, or a local server that tells the services apart by path.
 * Answers must be set on that server before the run starts. The results are read from the save,
 * the log and the calls to Java.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <nlohmann/json.hpp>

#include "tests/playtest/GameTest.h"
#include "tests/support/LoopbackServer.h"

namespace jv {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ServicesTest : public GameTest {
 protected:
  // Distinctive enough to be searched for in the log, where the first test requires that it does
  // not appear.
  static constexpr const char* kApiKey = "TestKey0TestKey1TestKey2TestKey3TestKey4";

  // The driver's options for a build whose services are all at this address.
  std::string ServicesAt(const std::string& url) const {
    const nlohmann::json settings = {{"applicationId", "the.game"},
                                     {"geolocationUrl", url},
                                     {"remoteConfigUrl", url},
                                     {"promotionUrl", url},
                                     {"promotionApiKey", kApiKey}};
    // Written into a folder that the fixture owns, so the file outlives this call and is there
    // when the driver opens it. A second call in the same test overwrites it.
    mSettings.Write("settings.json", settings.dump());
    return "--settings " + (mSettings.path() / "settings.json").string();
  }

  LoopbackServer server;

 private:
  TempFolder mSettings;
};

TEST_F(ServicesTest, TheGamePlaysTheSameWithEveryServiceUnreachable) {
  const auto play = [this](const std::string& options) {
    // The first spins are scripted; these are drawn.
    GiveVeteranSave(R"({"FoodCount": 20, "jade": 0, "luckyDrawCount": 100})");
    const Run run = PlayInVillage("tap workBtn\nwait 1.5\ndown startBtn\nwait 3\nup\nwait 40", options);
    return run.log;
  };
  // The Chinese words, "fetching failed", occur in both failure lines expected further down, so
  // neither may appear in a run with the ordinary options.
  EXPECT_THAT(play(""), Not(HasSubstr("获取失败")));
  // Kept here because the second run replaces the save.
  const std::string save = data.Read("prefs.json");
  // Starts from 100 and must grow by at least three; with hardly any drawn spins, two equal saves
  // would prove little.
  EXPECT_GT(std::stoi(Saved("luckyDrawCount")), 102);

  const std::string log = play(ServicesAt(LoopbackServer::kClosedPort));
  // Compares the whole text of the save: a failed request may not shift a draw, a balance or any
  // other saved value.
  EXPECT_EQ(data.Read("prefs.json"), save);
  EXPECT_THAT(log, HasSubstr("澜栖云参数获取失败 32s"));
  EXPECT_THAT(log, HasSubstr("MoreGame 位获取失败:"));
  EXPECT_THAT(log, Not(HasSubstr(kApiKey)));
}

TEST_F(ServicesTest, APromotionServiceThatNamesThousandsOfSilentSitesTakesNoFileHandleFromTheGame) {
  nlohmann::json sites = nlohmann::json::array();
  for (int site = 0; site < 2000; ++site) sites.push_back(fmt::format("site{}", site));
  server.On("/api/sdk/v3/appLaunch", {.body = nlohmann::json{{"code", 0}, {"data", sites}}.dump()});
  server.On("/api/sdk/v3/adList", {.mishap = LoopbackServer::Mishap::Stall});
  // The driver inherits the usual limit of open files, scaled down with the sites.
  rlimit files{};
  // Read first so that the hard limit keeps its value and only the soft one changes. Child
  // processes inherit both.
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = 256;
  setrlimit(RLIMIT_NOFILE, &files);
  // Frames that wait for no request: a wait would sit out the silent ones.
  const auto frames = [](int seconds) {
    // One line for each sixtieth of a second: frames(4) gives 240 lines.
    std::string lines;
    for (int frame = 0; frame < seconds * 60; ++frame) lines += "stall 0.0166667\n";
    return lines;
  };
  GiveVeteranSave(R"({"FoodCount": 20, "jade": 0, "luckyDrawCount": 100})");
  // The first frame lets the launch be answered.
  const Run run = Play("wait 0.01\n" + frames(4) + "tap workBtn\n" + frames(2) + "down startBtn\n" +
                           frames(3) + "up\n" + frames(20) + "pref FoodCount\npref jade\n",
                       ServicesAt(server.url()));
  EXPECT_THAT(run.answers, testing::ElementsAre(Saved("FoodCount"), Saved("jade")));
  // From 20 food down to 15 or less, so the game really went on spinning while the requests hung.
  EXPECT_LT(std::stoi(Saved("FoodCount")), 16) << "too few spins";
  EXPECT_EQ(run.Logged("Too many open files"), 0);
  // 2000 names less the 1984 counted here leave 16 sites, and no more than 8 requests for a list
  // may reach the server in the whole run.
  EXPECT_EQ(run.Logged("names 1984 sites more"), 1);
  EXPECT_LE(server.Count("adList"), 8);
}

TEST_F(ServicesTest, TheStartRegistersTheLaunchAndObeysItsCountrysPurchaseSwitch) {
  program = "playtest-android";
  server.On("/json/", {.body = R"({"countryCode": "NZ"})"});
  server.On("/api/sdk/v3/appLaunch", {.body = R"({"code": 0, "data": []})"});
  const auto buy = [this](const char* document) {
    // The path is made of the application's ID and the country's code in lower case, so "NZ" from
    // the first service decides which document is fetched. Each call sets a new document for the
    // same path.
    server.On("/RemoteConfiguration/the.game.nz.config", {.body = document});
    GiveVeteranSave();
    return PlayInVillage("tap TokenBox/jadeBg\nwait 1\ntap jadeGrid/item03\nwait 1", ServicesAt(server.url()))
        .answers;
  };
  // An empty document must leave buying on. This also shows that the taps do reach the pack,
  // without which the next check could pass for the wrong reason.
  EXPECT_THAT(buy("{}"), Contains(HasSubstr("RequestBuy")));
  EXPECT_THAT(buy(R"({"iap": false})"), Not(Contains(HasSubstr("RequestBuy"))));
  EXPECT_EQ(Saved("mg_firstGame"), "1");
}

}  // namespace
}  // namespace jv
